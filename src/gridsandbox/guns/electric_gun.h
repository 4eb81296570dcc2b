#pragma once

#include "gridsandbox/guns/charging_gun.h"

/// Fires an `ElectricBall`.
class ElectricGun : public grid::ChargingGun {
 public:
  static void Describe(engine::Class<ElectricGun>& c);

  void Active() override;

  /// Shown at the muzzle while it charges.
  engine::Template electricApear;

 private:
  void Arm(engine::Object& ball) const override;
};

/// Shocks every limb round the first solid thing that it touches.
class ElectricBall : public engine::Component {
 public:
  static void Describe(engine::Class<ElectricBall>& c);

  void OnTriggerBegin(engine::Collider& other) override;

  float radius = 0;
  int damage = 0;
  int level = 0;
  engine::Sound clip;
  engine::Template electricBodyPrefap;
  engine::Template electricExplosion;
};
