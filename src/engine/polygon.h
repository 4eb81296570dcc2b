#pragma once

#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

using Polygon = std::vector<Vec2>;

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> outline);
/// The mean of the corners.
Vec2 Middle(std::span<const Vec2> outline);
/// Counter-clockwise, without corners that lie in line or nearly on each other.
Polygon ConvexHull(Polygon points);
/// Drops the corners of a convex polygon that matter least until `most` are left.
Polygon Simplified(Polygon convex, size_t most);
/// The part of a convex polygon to the left of the line through `point` along `direction`.
Polygon LeftPart(const Polygon& convex, Vec2 point, Vec2 direction);
/// Triangles, three points each, that cover an outline of either winding.
std::vector<Vec2> TrianglesOf(Polygon outline);
/// Splits an outline of either winding into convex parts of at most `mostCorners` corners.
std::vector<Polygon> ConvexParts(Polygon outline, size_t mostCorners);

}  // namespace engine
