/*
 * Simulates a rope as points whose velocity is the difference between their present and previous
 * positions. Simulate moves the points and then corrects their spacing in repeated passes, and
 * DrawRope copies them to a line. Until Hang has made points, Simulate does nothing.
 */
#include "machines/verlet_rope.h"

#include <utility>

#include "engine/clock.h"
#include "engine/graphics/line_renderer.h"

using namespace engine;

namespace machines {

void VerletRope::Hang(Vec2 start, int count) {
  ropeSegments.clear();
  for (int i = 0; i < count; ++i) {
    const Vec2 point = start + kDown * (static_cast<float>(i) * ropeSegLen);
    // Equal positions mean no velocity, so the rope starts at rest.
    ropeSegments.push_back({point, point});
  }
}

void VerletRope::Simulate(Vec2 start, Vec2 end) {
  if (ropeSegments.empty()) return;
  // Point 0 is skipped because the constraint pass pins it to start.
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& point = ropeSegments[i];
    const Vec2 velocity = point.posNow - std::exchange(point.posOld, point.posNow);
    point.posNow += velocity + gravity * kStepSeconds;
  }
  for (int pass = 0; pass < passes; ++pass) ApplyConstraint(start, end);
}

void VerletRope::ApplyConstraint(Vec2 start, Vec2 end) {
  // Both ends are pinned again in each pass, since the corrections below can move the last point.
  ropeSegments.front().posNow = start;
  ropeSegments.back().posNow = end;
  for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
    Vec2& first = ropeSegments[i].posNow;
    Vec2& second = ropeSegments[i + 1].posNow;
    // Points from second to first when they are too far apart: a distance of 0.2 with a rest
    // length of 0.145 leaves 0.055. The pinned first point makes its neighbour take all of it;
    // other pairs take 0.0275 each.
    const Vec2 excess = (first - second).Normalized() * (Distance(first, second) - ropeSegLen);
    if (i == 0) {
      second += excess;
    } else {
      first -= excess / 2;
      second += excess / 2;
    }
  }
}

void VerletRope::DrawRope(LineRenderer& line, float width) const {
  line.width = width;
  line.endWidth.reset();
  line.points.clear();
  for (const RopeSegment& point : ropeSegments) line.points.push_back(point.posNow);
}

}  // namespace machines
