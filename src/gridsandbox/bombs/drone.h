#pragma once

#include "gridsandbox/explosive.h"
#include "gridsandbox/vehicles/vehicle.h"

/// The drone's charge: anything that touches it sets it off, and each ray deals the drone's own damage.
class UAVDroneExploision : public Explosive {
 public:
  void DoExplosive() override;
  void OnTrigger(engine::Collider& /*other*/) override { DoExplosive(); }
};

/// Hovers until it sees a limb, waits a little, and dives at it once.
class UAVDrone : public Vehicle {
 public:
  static void Describe(engine::Class<UAVDrone>& c);

  void UpdateControlelr() override;
  void OnTriggerBegin(engine::Collider& other) override;
  /// From where it is to its target, which it must have, with a swerve every two units.
  std::vector<engine::Vec2> GenerateRandomPath() const;

  engine::Ref<UAVDroneExploision> exploision;

 private:
  engine::Routine Dive();

  bool isStarted = false;
};
