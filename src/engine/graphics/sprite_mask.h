#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// A window or a hole, itself unseen. It acts on the renderers that name it as their `mask` and on those of the objects
/// below its own. While it is disabled they show whole.
class SpriteMask : public Component {
 public:
  static void Describe(Class<SpriteMask>& c);

  /// Its shape is the convex hull of this sprite's visible pixels, or without a sprite `area`, in local units.
  Sprite sprite;
  Rect area{{-0.5, -0.5}, {0.5, 0.5}};
  /// Off, things show only inside the shape (a window); on, only outside it (a bay to slide out of, a hole).
  bool hidesInside = false;
  /// Off, it acts only on renderers that name it.
  bool masksChildren = true;

  /// The shape in the object's space.
  std::vector<Vec2> Shape() const;

  void OnCloned(const Component& original) override;
};

}  // namespace engine
