/*
 * Cuts a convex polygon by one region per level of recursion, and hands a piece over once no
 * region is left. Each edge of a region splits the polygon: the part within goes on to the next
 * edge, and the part beyond is dropped, or passed on by itself where the region keeps the outside.
 */
#include "engine/graphics/clipper.h"

namespace engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// The part of a convex polygon on the left of the line from `from` to `to`.
std::vector<Vertex> LeftOf(std::span<const Vertex> polygon, Vec2 from, Vec2 to) {
  std::vector<Vertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float sideA = Cross(to - from, a.position - from);
    const float sideB = Cross(to - from, b.position - from);
    if (sideA >= 0) kept.push_back(a);
    // With sides 3 and -1 the edge crosses the line at 3 / (3 + 1) = 0.75 of its way.
    if ((sideA < 0) != (sideB < 0)) kept.push_back(Between(a, b, sideA / (sideA - sideB)));
  }
  return kept;
}

}  // namespace

void ClipToRegions(std::span<const Vertex> polygon, std::span<const ClipRegion> regions,
                   const std::function<void(std::span<const Vertex>)>& take) {
  if (polygon.size() < 3) return;
  if (regions.empty()) return take(polygon);

  const ClipRegion& region = regions.front();
  std::vector<Vertex> cut;
  for (size_t i = 0; i < region.corners.size(); ++i) {
    const Vec2 from = region.corners[i];
    const Vec2 to = region.corners[(i + 1) % region.corners.size()];
    const auto isOutside = [&](const Vertex& vertex) { return Cross(to - from, vertex.position - from) < 0; };
    if (std::ranges::none_of(polygon, isOutside)) continue;
    if (region.keepsOutside) ClipToRegions(LeftOf(polygon, to, from), regions.subspan(1), take);
    cut = LeftOf(polygon, from, to);
    polygon = cut;
  }
  // What is left here lies within every edge, so a region that keeps the outside drops it.
  if (!region.keepsOutside) ClipToRegions(polygon, regions.subspan(1), take);
}

}  // namespace engine
