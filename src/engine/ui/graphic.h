#pragma once

#include "engine/ui/frame.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// Something drawn in its object's rectangle, while it is enabled.
class Graphic : public Component {
 public:
  static void Describe(Class<Graphic>& c);

  Color color;
  /// Whether a touch on it counts as on the interface, however transparent it is. On for images, off for texts.
  bool blocksTouches = true;

  void SetColor(Color value) { color = value; }

  /// Draws in its own reference units, measured from its centre; `tint` comes from the groups and controls above.
  virtual void Paint(Painter& painter, const Placement& placement, Color tint) const = 0;
  /// How opaque its drawing is at a pixel, from 0 to 1, before the tint from above.
  virtual float OpacityAt(const Placement& /*placement*/, Vec2 /*pixel*/) const { return 0; }
};

}  // namespace engine::ui
