/*
 * Works out overlaps, bounds and hulls for drawing, with rectangles kept upright.
 */
#include "engine/graphics/shapes.h"

namespace engine {

Rect OverlapOf(const Rect& a, const Rect& b) {
  const Vec2 min(std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y));
  // The upper corner never falls below the lower one: spans 0 to 1 and 3 to 4 give 3 to 3, not a
  // negative width.
  return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

Rect BoundsOf(const Rect& rect, const Pose& pose) {
  const Vec2 turn = Vec2::FromAngle(pose.angle);
  std::array<Vec2, 4> corners = CornersOf(rect);
  for (Vec2& corner : corners) {
    // Scales, then turns, then moves. A negative scale swaps corners, which the bounds taken
    // afterwards allow for.
    corner = pose.position + turn * (corner.x * pose.scale.x) + turn.Perpendicular() * (corner.y * pose.scale.y);
  }
  return BoundsOf(corners);
}

Polygon VisibleHullOf(const PixelBuffer& picture) {
  Polygon corners;
  for (int y = 0; y < picture.Height(); ++y) {
    int left = 0;
    int right = picture.Width();
    while (left < right && !picture.At(left, y).IsVisible()) ++left;
    while (left < right && !picture.At(right - 1, y).IsVisible()) --right;
    // Only the outermost visible pixels of a row can touch the hull. Each pixel is a unit square,
    // so both its lower and upper edge count.
    if (left < right) corners.insert(corners.end(), {{left, y}, {left, y + 1}, {right, y}, {right, y + 1}});
  }
  return ConvexHull(std::move(corners));
}

}  // namespace engine
