#pragma once

#include "gridsandbox/explosive.h"

namespace engine {
class RigidBody;
}

/// A rocket that wanders round the middle of the room, may carry off one limb, and then flies straight on.
class RocketBullet3 : public Explosive {
 public:
  static void Describe(engine::Class<RocketBullet3>& c);

  /// Starts its flight.
  virtual void SetUp();
  void OnTrigger(engine::Collider& other) override;

  void OnWake() override;
  void OnStart() override { SetUp(); }
  void OnDestroy() override;

  /// The stretches of its path, and the random points that steer it.
  int resolution = 50;
  int totalPoint = 20;

 protected:
  /// Flies along its +x for that long, then blasts.
  engine::Routine Coast(float seconds);

  engine::Ref<engine::Joint> join;
  engine::Ref<engine::RigidBody> rb;
  float speed = 10;

 private:
  engine::Routine MoveAndRotate(std::vector<engine::Vec2> movePoints);
};

/// A firework: bursts just after its launch, and sets on fire what it hits.
class FireWorksBullet : public RocketBullet3 {
 public:
  void SetUp() override;
  void DoExplosive() override;
};
