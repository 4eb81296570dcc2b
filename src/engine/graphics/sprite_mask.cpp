/*
 * Registers a mask's fields by name and works out its shape, from the sprite's hull if it has one
 * and else from the corners of `area`.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_data.h"
#include "engine/scene/describe.h"

namespace engine {

void SpriteMask::Describe(Class<SpriteMask>& c) {
  c.Field("sprite", &SpriteMask::sprite)
      .Field("area", &SpriteMask::area)
      .Field("hidesInside", &SpriteMask::hidesInside)
      .Field("masksChildren", &SpriteMask::masksChildren);
}

std::vector<Vec2> SpriteMask::Shape() const {
  if (sprite) return sprite.data()->Hull();
  const std::array<Vec2, 4> corners = CornersOf(area);
  return {corners.begin(), corners.end()};
}

// Shares the original's picture, pixel edits included, until either side edits it.
void SpriteMask::OnCloned(const Component& original) { sprite = static_cast<const SpriteMask&>(original).sprite; }

}  // namespace engine
