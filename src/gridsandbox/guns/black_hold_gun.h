#pragma once

#include "gridsandbox/guns/charging_gun.h"

/// Fires a `BlackHoleBall`.
class BlackHoldGun : public grid::ChargingGun {
 public:
  static void Describe(engine::Class<BlackHoldGun>& c);

  void Active() override;

  /// Shown at the muzzle while it charges.
  engine::Template blackhold;

 private:
  void Arm(engine::Object& ball) const override;
};

/// Tears off the limbs that it passes and draws them after it.
class BlackHoleBall : public engine::Component {
 public:
  static void Describe(engine::Class<BlackHoleBall>& c);

  void OnTriggerBegin(engine::Collider& other) override;
  void OnFrame() override;
  /// Crushes all that it caught, and goes.
  void Burst();

  int damage = 0;
  /// Where its pull has fallen to nothing.
  float gravityRadius = 0;
  float pullForce = 1000;
  engine::Template blackHoleExploision;

 private:
  std::vector<engine::Ref<BodyPath>> currentRbs;
};

/// The ball's core, which bursts it on meeting the room.
class BlackholdBallCenter : public engine::Component {
 public:
  static void Describe(engine::Class<BlackholdBallCenter>& c);

  void OnTriggerBegin(engine::Collider& other) override;

  engine::Ref<BlackHoleBall> blackHole;
};
