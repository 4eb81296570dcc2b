/*
 * Doubles the range to get the scale, so a range of 3 becomes 6; a flash stays for 1 second, then
 * fades out over 0.5.
 */
#include "gridsandbox/range_circle.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"

using namespace engine;

void grid::ScaleRangeCircle(SpriteRenderer* circle, float range) {
  if (circle != nullptr) circle->object().SetLocalScale({2 * range, 2 * range});
}

void grid::FlashRangeCircle(SpriteRenderer* circle, float range) {
  constexpr float kShownSeconds = 1;
  constexpr float kFadeSeconds = 0.5F;
  ScaleRangeCircle(circle, range);
  if (circle != nullptr) TweenFade(*circle, 0, kFadeSeconds).Delay(kShownSeconds);
}
