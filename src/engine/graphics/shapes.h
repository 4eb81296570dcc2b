#pragma once

#include <array>
#include <span>

#include "engine/graphics/pixel_buffer.h"
#include "engine/polygon.h"

// The rectangles and outlines that drawing needs.
namespace engine {

/// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}
/// Where a point lies in a rectangle that has an area, from (0, 0) at the bottom left to (1, 1).
inline Vec2 ShareOf(const Rect& rect, Vec2 point) {
  return {(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
}
/// What two rectangles have in common; it has no area when they do not overlap.
Rect OverlapOf(const Rect& a, const Rect& b);

/// The upright rectangle round the points, or round a rectangle placed at `pose`.
Rect BoundsOf(std::span<const Vec2> points);
Rect BoundsOf(const Rect& rect, const Pose& pose);

/// The convex hull of a picture's visible pixels, in pixels.
Polygon VisibleHullOf(const PixelBuffer& picture);

}  // namespace engine
