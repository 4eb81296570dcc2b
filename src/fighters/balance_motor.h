#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace fighters {

/// Turns its object's rigid body part of the way toward an angle every frame, so that a ragdoll stands and arms aim.
class BalanceMotor : public engine::Component {
 public:
  static void Describe(engine::Class<BalanceMotor>& c);

  /// Lets the limb hang.
  virtual void StopBalance() { currentBalanceForce = 0; }
  virtual void PlayBalance() { currentBalanceForce = balanceForce; }
  void SetBalanceForce(float force) { balanceForce = currentBalanceForce = force; }
  void ResetBalanceForce() { currentBalanceForce = defaultBalanceForce; }

  void OnWake() override;
  void OnFrame() override;

  /// A world angle in degrees.
  float targetRotation = 0;
  /// A force is the share of the remaining angle that is closed in a second.
  float balanceForce = 20;
  float defaultBalanceForce = 0;
  float currentBalanceForce = 0;

 protected:
  engine::Ref<engine::RigidBody> rb;
};

/// A motor whose force returns gradually.
class RampingBalanceMotor : public BalanceMotor {
 public:
  static void Describe(engine::Class<RampingBalanceMotor>& c);

  void StopBalance() override;
  void PlayBalance() override;
  void OnFrame() override;

  /// The ramp's length in seconds.
  float time = 3;

 private:
  bool waitingForPlayBalance = false;
  float waitingDelta = 0;
};

}  // namespace fighters
