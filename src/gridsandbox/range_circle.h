#pragma once

namespace engine {
class SpriteRenderer;
}  // namespace engine

// The circle, which may be none, is a picture of diameter 1.
namespace grid {

void ScaleRangeCircle(engine::SpriteRenderer* circle, float range);
/// Scales it, and lets it fade after a moment: for an actor without a bay to do that.
void FlashRangeCircle(engine::SpriteRenderer* circle, float range);

}  // namespace grid
