#pragma once

#include <vector>

#include "engine/math.h"

namespace weapons {

/// Control points are whole-number points within these ranges of the origin, each this far from the one before.
struct WanderArea {
  int XRange = 6;
  int YRange = 3;
  float minDisTance = 3;
  float maxDistance = 4;
};

/// The Bézier curve through the control points, of which there is at least one, at `t` from 0 to 1.
engine::Vec2 BezierPoint(std::vector<engine::Vec2> controlPoints, float t);

/// `resolution` + 1 points of a curve that leaves `start` and wanders round the scene's origin, steered by
/// `totalPoint` random control points.
std::vector<engine::Vec2> WanderingPath(engine::Vec2 start, int totalPoint, int resolution,
                                        const WanderArea& area = {});

}  // namespace weapons
