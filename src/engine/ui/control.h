#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class Painter;
}

namespace engine::ui {

struct Placement;

/// Something that the player works. Its whole rectangle takes touches, with or without a picture.
class Control : public Component, public PointerHandler {
 public:
  static void Describe(Class<Control>& c);

  /// When off it is greyed and ignores the player, but still blocks touches.
  bool interactable = true;

  void SetInteractable(bool value) { interactable = value; }
  /// Running and interactable, as are the groups above it.
  bool IsUsable() const;

  /// How its object and all below it are drawn just now. This never changes what is touched.
  struct Look {
    Color tint;
    float scale = 1;
  };
  virtual Look CurrentLook() const;
  /// Draws over its children, in its own reference units.
  virtual void PaintOver(Painter& /*painter*/, const Placement& /*placement*/, Color /*tint*/) const {}
};

}  // namespace engine::ui
