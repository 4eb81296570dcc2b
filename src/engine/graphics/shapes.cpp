#include "engine/graphics/shapes.h"

#include <ranges>
#include <tuple>

namespace engine {
namespace {

/// Above 0 when the way from `a` through `b` to `c` bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

bool IsEar(const std::vector<Vec2>& polygon, Vec2 a, Vec2 b, Vec2 c) {
  return Bend(a, b, c) > 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
           return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
         });
}

}  // namespace

Rect OverlapOf(const Rect& a, const Rect& b) {
  const Vec2 min(std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y));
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
    corner = pose.position + turn * (corner.x * pose.scale.x) + turn.Perpendicular() * (corner.y * pose.scale.y);
  }
  return BoundsOf(corners);
}

bool IsClockwise(std::span<const Vec2> polygon) {
  float area = 0;
  for (size_t i = 2; i < polygon.size(); ++i) area += Bend(polygon[0], polygon[i - 1], polygon[i]);
  return area < 0;
}

std::vector<Vec2> ConvexHullOf(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  std::vector<Vec2> hull;
  // The lower side from the left, then the upper from the right.
  for (int side = 0; side < 2 && !points.empty(); ++side) {
    const size_t fixed = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= fixed + 2 && Bend(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

std::vector<Vec2> TrianglesOf(std::span<const Vec2> polygon) {
  std::vector<Vec2> rest(polygon.begin(), polygon.end());
  if (IsClockwise(rest)) std::ranges::reverse(rest);

  std::vector<Vec2> triangles;
  // A polygon that crosses itself runs out of ears; what is left of it is dropped.
  for (size_t at = 0, misses = 0; rest.size() >= 3 && misses < rest.size(); at = (at + 1) % rest.size()) {
    const Vec2 a = rest[(at + rest.size() - 1) % rest.size()];
    const Vec2 b = rest[at];
    const Vec2 c = rest[(at + 1) % rest.size()];
    const bool isEar = IsEar(rest, a, b, c);
    if (isEar) triangles.insert(triangles.end(), {a, b, c});
    if (isEar || Bend(a, b, c) == 0) {
      rest.erase(rest.begin() + static_cast<ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
  }
  return triangles;
}

}  // namespace engine
