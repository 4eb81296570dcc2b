#pragma once

#include "fighters/held_weapon.h"

namespace engine {
class FixedJoint;
}

namespace fighters {

/// A weapon that is fixed in the first hand, and moved by the right arm's motors.
///
/// An arm angle is in degrees counter-clockwise, and at 0 the arm points away from where its owner faces.
class OneHandWeapon : public RagdollWeapone {
 protected:
  /// Degrees by which the weapon points higher than the forearm.
  virtual float WristTilt() const = 0;

  static bool HasArmMotors(const Ragdoll& ragdoll);
  /// Puts it into the hand, without joining it. False when the hand is gone.
  bool PlaceInHand();
  /// A new joint that holds it where it is, until `JoinHand`.
  engine::Ref<engine::FixedJoint> Pin();
  void JoinHand(engine::FixedJoint& joint);

  void SetArmForce(float force);
  void TurnArm(float upperAngle, float lowerAngle);
  /// Holds it out toward where the holder faces; the forearm is that many degrees above level.
  void Present(float upperLift, float lowerLift);
  /// Every frame: the forearm's motor is too light to move the weapon, so the weapon turns along by itself.
  void FollowForearm();
  /// Lets the arm hang, within its limits again.
  void RelaxArm();

  static constexpr float kArmForce = 250;
};

}  // namespace fighters
