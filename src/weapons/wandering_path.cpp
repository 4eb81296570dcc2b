/*
 * Random control points are drawn one after another, and a Bézier curve over them is sampled at
 * even steps of t.
 */
#include "weapons/wandering_path.h"

#include "engine/random.h"

using namespace engine;

namespace weapons {
namespace {

// Draws until a point lies at an allowed distance, and after 1000 misses repeats the last point.
Vec2 PickPointAfter(Vec2 lastPos, const WanderArea& area) {
  // Content may ask for a distance at which the area has no point.
  constexpr int kMostDraws = 1000;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec2 candidate{RandomInt(-area.XRange, area.XRange), RandomInt(-area.YRange, area.YRange)};
    const float distance = Distance(candidate, lastPos);
    if (distance >= area.minDisTance && distance <= area.maxDistance) return candidate;
  }
  return lastPos;
}

}  // namespace

Vec2 BezierPoint(std::vector<Vec2> controlPoints, float t) {
  // Each pass blends neighbours and leaves one point fewer: 0, 2, 0 at t = 0.5 becomes 1, 1 and
  // then 1.
  for (size_t count = controlPoints.size() - 1; count > 0; --count) {
    for (size_t j = 0; j < count; ++j) controlPoints[j] = Lerp(controlPoints[j], controlPoints[j + 1], t);
  }
  return controlPoints.front();
}

std::vector<Vec2> WanderingPath(Vec2 start, int totalPoint, int resolution, const WanderArea& area) {
  std::vector<Vec2> controlPoints{start};
  for (int i = 0; i < totalPoint; ++i) {
    // The first distance is measured from the origin, not from start, which may lie far outside
    // the area.
    controlPoints.push_back(PickPointAfter(i == 0 ? Vec2{} : controlPoints.back(), area));
  }

  std::vector<Vec2> path;
  for (int i = 0; i <= resolution; ++i) {
    path.push_back(BezierPoint(controlPoints, InverseLerp(0, static_cast<float>(resolution), static_cast<float>(i))));
  }
  return path;
}

}  // namespace weapons
