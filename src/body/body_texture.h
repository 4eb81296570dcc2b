#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace body {

/// Chars the sprite on its object, pixel by pixel, for things that are not limbs.
class BodyTexture : public engine::Component {
 public:
  static void Describe(engine::Class<BodyTexture>& c);

  engine::Routine FireToBody();
  void ChangeSprite(const engine::Sprite& updatedSprite);

  std::vector<engine::Color> fireColors;
};

}  // namespace body

namespace Plovik {
class BodyTexture : public body::BodyTexture {};
}  // namespace Plovik

namespace Kelmar {
class BodyTexture : public body::BodyTexture {};
}  // namespace Kelmar

class BodyTexture : public body::BodyTexture {};
