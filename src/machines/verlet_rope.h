#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {
class LineRenderer;
}

namespace machines {

/// The look of a rope between two moving ends: a chain of points that sags and swings. It exerts no force.
class VerletRope {
 public:
  struct RopeSegment {
    engine::Vec2 posNow;
    engine::Vec2 posOld;
  };

  /// Starts over with `count` points that hang straight down from `start`, `ropeSegLen` apart.
  void Hang(engine::Vec2 start, int count);
  /// Moves the points on by one physics step's worth, however often it is called.
  void Simulate(engine::Vec2 start, engine::Vec2 end);
  void DrawRope(engine::LineRenderer& line, float width) const;

  /// The rest distance between neighbouring points.
  float ropeSegLen = 0.145F;
  /// How often a step corrects the distances.
  int passes = 50;
  engine::Vec2 gravity{0, -1};

 private:
  void ApplyConstraint(engine::Vec2 start, engine::Vec2 end);

  std::vector<RopeSegment> ropeSegments;
};

}  // namespace machines
