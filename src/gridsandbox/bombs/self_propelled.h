#pragma once

#include "gridsandbox/explosive.h"

namespace engine {
class RigidBody;
}

namespace grid {

/// What missiles and rockets share: a body of their own, which they can steer along a random path.
class SelfPropelled : public Explosive {
 public:
  static void Describe(engine::Class<SelfPropelled>& c);
  void OnWake() override;

  /// Wanders round the middle of the room, flies straight on, and blasts.
  void MoveAndRotate() { Run(Wander()); }

  /// The stretches of that path, and the random points that steer it.
  int resolution = 50;
  int totalPoint = 20;
  /// Those points lie within these ranges of the origin, each this far from the one before.
  int XRange = 6;
  int YRange = 3;
  float minDisTance = 3;
  float maxDistance = 4;

 protected:
  /// Flies along its +x for that long, then blasts.
  engine::Routine Coast(float seconds);
  /// It spends at least a frame on each point of its path.
  virtual float SecondsPerPoint() const { return 0; }

  engine::Ref<engine::RigidBody> rb;
  /// Units a second.
  float speed = 10;

 private:
  engine::Routine Wander();
};

}  // namespace grid
