/*
 * Swaps a limb's picture, and ends a burn or a dissolve by cutting the joint after 1 to 4 seconds.
 */
#include "body/plovik/body_texture_handle.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"

namespace Plovik {
namespace {
constexpr int kLongestFinalDelay = 4;
}

BodyTextureHandle::BodyTextureHandle()
    : body::BodyTextureHandle({.woundRings = 1, .period = 5, .burnAccumulates = true}) {}

void BodyTextureHandle::AppyTexture(const engine::Sprite& targetSprite) {
  ChangeSprite(targetSprite);
  // Must follow ChangeSprite, because it takes the mask from the shown picture.
  TakeMask();
}

engine::Routine BodyTextureHandle::FinishBurning() {
  co_await engine::Seconds(static_cast<float>(engine::RandomInt(1, kLongestFinalDelay + 1)));
  CutJoint();
}

}  // namespace Plovik
