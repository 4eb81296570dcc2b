#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"

namespace grid {

/// Shows a range for a moment, on a picture of a circle of diameter 1.
inline void FlashRange(engine::SpriteRenderer& circle, float range) {
  constexpr float kShownSeconds = 1;
  constexpr float kFadeSeconds = 0.5F;
  circle.object().SetLocalScale({2 * range, 2 * range});
  engine::TweenFade(circle, 0, kFadeSeconds).Delay(kShownSeconds);
}

}  // namespace grid
