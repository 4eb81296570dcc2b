#pragma once

#include "gridsandbox/bombs/self_propelled.h"
#include "gridsandbox/item_controller.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

/// Once launched, flies straight on and drags along the limbs it touches, until it meets the room or stalls.
class Missile : public grid::SelfPropelled {
 public:
  static void Describe(engine::Class<Missile>& c);

  void ActiveMissile();
  /// One frame of its flight.
  virtual void TagetRagdoll();
  /// A touch also launches it while it waits.
  void OnTrigger(engine::Collider& other) override;

  void OnFrame() override { TagetRagdoll(); }
  /// Lets go of the limbs.
  void OnDestroy() override;

  bool isActive = false;
  engine::Ref<engine::Object> trailObject;
  engine::Ref<engine::AudioSource> flySound;
  /// Times the frame's duration, in units a second.
  float speeds = 50;
  /// It has stalled when it has flown for more seconds than this, and covers fewer units a second.
  float activeThreshold = 4;
  /// The frames that `MoveAndRotate` spends on each point.
  float moveSpeed = 1;

 private:
  float SecondsPerPoint() const override;

  float t = 0;
  engine::Vec2 previousPosition;
  std::vector<engine::Ref<engine::Joint>> distanceJointList;
};

/// Turns its missile toward a limb in range and, after a while, lets it go and vanishes.
class MissileController : public ItemController {
 public:
  static void Describe(engine::Class<MissileController>& c);

  void UpdateControlelr() override;
  void ActiveMissile();

  engine::Ref<Missile> currentMissile;
  engine::Ref<BodyPath> currentTarget;
  float lockRange = 5;
  float TimeAutoAttack = 3;
  engine::Ref<engine::SpriteRenderer> spriteRange;

 private:
  void Initialization() override;

  float timer = 0;
  bool isActive = false;
};
