#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/graphics/painter.h"

namespace engine {

/// A convex region that drawing stays inside or outside of.
struct ClipRegion {
  /// Counter-clockwise.
  std::vector<Vec2> corners;
  bool keepsOutside = false;
};

/// Cuts a convex polygon down to what all `regions` allow, and gives each convex piece that is left to `take`.
/// Cutting geometry keeps batches whole, and works with every renderer.
void ClipToRegions(std::span<const Vertex> polygon, std::span<const ClipRegion> regions,
                   const std::function<void(std::span<const Vertex>)>& take);

}  // namespace engine
