/*
 * Packs pictures from left to right on shelves stacked upward from 0, choosing the lowest shelf
 * that is high enough.
 */
#include "engine/graphics/shelves.h"

namespace engine {

std::optional<Vec2> Shelves::Take(int width, int height) {
  constexpr int kHeightStep = 16;
  // Rounds up to a multiple of 16, so 20 becomes 32 and similar heights share shelves.
  const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.filled + width <= side_;
    if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
  // A shelf higher than needed is used only when no new one fits.
  if ((best == nullptr || best->height > shelfHeight) && top + shelfHeight <= side_ && width <= side_) {
    best = &shelves_.emplace_back(Shelf{top, shelfHeight, 0});
  }
  if (best == nullptr) return std::nullopt;
  best->filled += width;
  return Vec2(best->filled - width, best->bottom);
}

}  // namespace engine
