/*
 * Measures, cuts, thins and splits polygons, mostly by the sign of one cross product, which tells
 * left turns from right ones. An outline is a list of corners whose last joins its first.
 * `ConvexParts` builds on `TrianglesOf`, which tidies the outline, makes it counter-clockwise and
 * clips off one ear after another; the triangles are then merged while they stay convex and small
 * enough.
 */
#include "engine/polygon.h"

#include <optional>

namespace engine {
namespace {

constexpr float kShortestSide = 1e-3F;

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

// Adding the size first keeps the unsigned index from wrapping: of 4 corners, the one before 0 is
// 3. The polygon must not be empty.
Vec2 Before(const Polygon& polygon, size_t i) { return polygon[(i + polygon.size() - 1) % polygon.size()]; }
Vec2 After(const Polygon& polygon, size_t i) { return polygon[(i + 1) % polygon.size()]; }
float TurnAt(const Polygon& polygon, size_t i) { return Turn(Before(polygon, i), polygon[i], After(polygon, i)); }
void EraseCorner(Polygon& polygon, size_t i) { polygon.erase(polygon.begin() + static_cast<ptrdiff_t>(i)); }

// Goes backwards, so that erasing a corner does not shift those still to be visited.
void DropCloseCorners(Polygon& polygon) {
  for (size_t i = polygon.size(); i-- > 0 && polygon.size() > 1;) {
    if (Distance(polygon[i], After(polygon, i)) < kShortestSide) EraseCorner(polygon, i);
  }
}

// An ear is a left turn whose triangle holds no other corner, not even on its edge. Corners are
// compared by position, so a repeated point does not block its twin.
bool IsEar(const Polygon& outline, size_t i) {
  const Vec2 a = Before(outline, i);
  const Vec2 b = outline[i];
  const Vec2 c = After(outline, i);
  return Turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

/// The two as one, when they share a side and are convex together.
std::optional<Polygon> Merged(const Polygon& a, const Polygon& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Both parts run counter-clockwise, so they pass along a shared side in opposite directions.
      if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
      Polygon both;
      for (size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
      for (size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
      // Only the two corners at the ends of the shared side can have turned inwards. They now
      // stand at 0 and `a.size() - 1`: for two triangles, at 0 and 2 of 4.
      if (TurnAt(both, 0) < 0 || TurnAt(both, a.size() - 1) < 0) return std::nullopt;
      return both;
    }
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  // A fan of triangles from corner 0; those outside a hollow outline count as negative and cancel
  // out. A unit square gives 1 + 1, halved to 1.
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

Vec2 Middle(std::span<const Vec2> outline) {
  Vec2 sum;
  for (const Vec2 corner : outline) sum += corner;
  return outline.empty() ? sum : sum / static_cast<float>(outline.size());
}

Polygon ConvexHull(Polygon points) {
  if (points.size() < 3) return points;
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  Polygon hull;
  hull.reserve(points.size() + 1);
  // The first pass builds the lower chain from left to right, the second the upper one back again.
  // `start` keeps the second from eating into the first.
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    // The last point of each pass is the first of the other, so it is dropped here.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  DropCloseCorners(hull);
  return hull;
}

Polygon Simplified(Polygon convex, size_t most) {
  while (convex.size() > most) {
    size_t flattest = 0;
    for (size_t i = 1; i < convex.size(); ++i) {
      // The turn is twice the area of the triangle lost with the corner, so the smallest one
      // changes the shape least.
      if (TurnAt(convex, i) < TurnAt(convex, flattest)) flattest = i;
    }
    EraseCorner(convex, flattest);
  }
  return convex;
}

Polygon LeftPart(const Polygon& convex, Vec2 point, Vec2 direction) {
  Polygon part;
  for (size_t i = 0; i < convex.size(); ++i) {
    const float here = Cross(direction, convex[i] - point);
    const float next = Cross(direction, After(convex, i) - point);
    if (here > 0) part.push_back(convex[i]);
    // With `here` 3 and `next` -1 the crossing lies 3/4 along the side. A corner on the line
    // counts as not left, yet returns as a crossing when a neighbour is left.
    if ((here > 0) != (next > 0)) part.push_back(Lerp(convex[i], After(convex, i), here / (here - next)));
  }
  return part;
}

std::vector<Vec2> TrianglesOf(Polygon outline) {
  std::erase_if(outline, [](Vec2 corner) { return !corner.IsFinite(); });
  DropCloseCorners(outline);
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);

  std::vector<Vec2> triangles;
  while (outline.size() >= 3) {
    size_t ear = 0;
    while (ear < outline.size() && !IsEar(outline, ear)) ++ear;
    // An outline that crosses itself runs out of ears; it then loses a corner instead.
    if (ear == outline.size()) {
      ear = 0;
    } else {
      triangles.insert(triangles.end(), {Before(outline, ear), outline[ear], After(outline, ear)});
    }
    // Each round removes one corner, ear or not, so the loop ends.
    EraseCorner(outline, ear);
  }
  return triangles;
}

std::vector<Polygon> ConvexParts(Polygon outline, size_t mostCorners) {
  const std::vector<Vec2> triangles = TrianglesOf(std::move(outline));
  std::vector<Polygon> parts;
  for (auto first = triangles.begin(); first != triangles.end(); first += 3) parts.emplace_back(first, first + 3);
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // The two shared corners would be counted twice: 3 + 3 - 2 makes 4.
      if (parts[i].size() + parts[j].size() - 2 > mostCorners) continue;
      if (std::optional<Polygon> both = Merged(parts[i], parts[j])) {
        parts[i] = std::move(*both);
        parts.erase(parts.begin() + static_cast<ptrdiff_t>(j));
        // The grown part is tried again with all later ones, since it may now fit one that it did
        // not fit before.
        j = i;
      }
    }
  }
  return parts;
}

}  // namespace engine
