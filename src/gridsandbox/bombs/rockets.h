#pragma once

#include "gridsandbox/bombs/self_propelled.h"

/// A rocket that wanders round the middle of the room, may carry off one limb, and then flies straight on.
class RocketBullet3 : public grid::SelfPropelled {
 public:
  /// Starts its flight.
  virtual void SetUp() { MoveAndRotate(); }
  void OnTrigger(engine::Collider& other) override;
  void OnStart() override { SetUp(); }
  void OnDestroy() override;

 private:
  engine::Ref<engine::Joint> join;
};

/// A firework: bursts just after its launch, and sets on fire what it hits.
class FireWorksBullet : public RocketBullet3 {
 public:
  void SetUp() override;
  void DoExplosive() override;
};
