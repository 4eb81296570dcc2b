#include "weapons/wandering_path.h"

#include "engine/random.h"

using namespace engine;

namespace weapons {
namespace {

/// Control points lie within these of the origin, and this far from one another.
constexpr int kXRange = 6;
constexpr int kYRange = 3;
constexpr float kMinDistance = 3;
constexpr float kMaxDistance = 4;

Vec2 PickPointAfter(Vec2 lastPos) {
  while (true) {
    const Vec2 candidate{RandomInt(-kXRange, kXRange), RandomInt(-kYRange, kYRange)};
    const float distance = Distance(candidate, lastPos);
    if (distance >= kMinDistance && distance <= kMaxDistance) return candidate;
  }
}

}  // namespace

Vec2 BezierPoint(std::vector<Vec2> controlPoints, float t) {
  for (size_t count = controlPoints.size() - 1; count > 0; --count) {
    for (size_t j = 0; j < count; ++j) controlPoints[j] = Lerp(controlPoints[j], controlPoints[j + 1], t);
  }
  return controlPoints.front();
}

std::vector<Vec2> WanderingPath(Vec2 start, int totalPoint, int resolution) {
  std::vector<Vec2> controlPoints{start};
  for (int i = 0; i < totalPoint; ++i) controlPoints.push_back(PickPointAfter(i == 0 ? Vec2{} : controlPoints.back()));

  std::vector<Vec2> path;
  for (int i = 0; i <= resolution; ++i) {
    path.push_back(BezierPoint(controlPoints, InverseLerp(0, static_cast<float>(resolution), static_cast<float>(i))));
  }
  return path;
}

}  // namespace weapons
