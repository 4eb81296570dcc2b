/*
 * Cuts an object along a line and clears away pieces too small to keep.
 */
#include "body/pieces.h"

#include "engine/physics/collider.h"
#include "engine/physics/slicer.h"

using engine::Object;
using engine::Vec2;

namespace body {

std::vector<engine::Ref<Object>> CutAlong(Object& source, Vec2 position, Vec2 direction) {
  constexpr float kReach = 50;
  // The cut reaches 50 units to either side of the point, whatever the direction's length.
  const Vec2 reach = direction.Normalized() * kReach;
  return engine::SliceSprite(source, position - reach, position + reach);
}

bool DiscardIfSmaller(Object& piece, float size) {
  const auto collider = piece.Get<engine::Collider>();
  // A piece without a collider can't be measured, and is kept.
  if (!collider || collider->Bounds().Size().Length() >= size) return false;
  piece.Destroy();
  return true;
}

}  // namespace body
