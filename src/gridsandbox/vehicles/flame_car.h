#pragma once

#include "gridsandbox/vehicles/vehicle.h"

namespace engine {
class ParticleEmitter;
class WheelJoint;
}  // namespace engine

/// The flame car: drives up to a limb, stops within reach and burns it.
class FlameThrowner3 : public GroundVehicle {
 public:
  static void Describe(engine::Class<FlameThrowner3>& c);

  void UpdateControlelr() override;
  /// Switches the flame.
  void OnStep() override;

  std::vector<engine::Ref<engine::WheelJoint>> joins;
  engine::Ref<engine::ParticleEmitter> fireEffect;
  engine::Ref<engine::Object> armPoint;
  /// Degrees a second.
  float motorSpeed = 10;
  /// Its reach.
  float moveRange = 2;

 private:
  /// Toward the side -1 or 1; 0 brakes.
  void Drive(float side);

  float deltaAttack = 0;
  float attackDuration = 1;
  bool inMoveRange = false;
};
