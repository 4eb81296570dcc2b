/*
 * Places a weapon in the holder's first hand and steers it through the right arm's two motors.
 * `PlaceInHand` sets the pose, `Pin` makes the joint there and `JoinHand` ties it to the hand.
 * `TurnArm` turns arm angles into bearings. Apart from `RelaxArm`, the methods that use the holder
 * do not check for one.
 */
#include "fighters/held/one_hand_weapon.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/balance_motor.h"
#include "fighters/held/arm.h"
#include "fighters/ragdoll.h"

namespace fighters {

bool OneHandWeapon::HasArmMotors(const Ragdoll& ragdoll) { return ragdoll.upperRigtHand && ragdoll.lowerRightHand; }

bool OneHandWeapon::PlaceInHand() {
  const Ragdoll& holder = *currentController;
  if (!holder.firstHand || !holder.firstHandGrabTransform) return false;
  // Facing left, a higher bearing points lower, so the tilt changes sign: with a tilt of -10, 10
  // becomes 0 on the right and 170 becomes 180 on the left.
  const float bearing = BearingOf(*holder.firstHand) + static_cast<float>(holder.lastDirection) * WristTilt();
  PlaceAt(*holder.firstHandGrabTransform, {}, bearing);
  return true;
}

engine::Ref<engine::FixedJoint> OneHandWeapon::Pin() { return object().Add<engine::FixedJoint>(); }

void OneHandWeapon::JoinHand(engine::FixedJoint& joint) {
  joint.SetConnectedBody(currentController->firstHand);
  joint.SetConnectedAnchor(currentController->firstHandGrabTransform->LocalPosition());
}

void OneHandWeapon::SetArmForce(float force) {
  for (const auto& motor : {currentController->upperRigtHand, currentController->lowerRightHand}) {
    if (motor) motor->SetBalanceForce(force);
  }
}

void OneHandWeapon::TurnArm(float upperAngle, float lowerAngle) {
  const Ragdoll& holder = *currentController;
  const float behind = Ahead(-holder.lastDirection);
  if (holder.upperRigtHand) PointLimb(*holder.upperRigtHand, behind + upperAngle);
  if (holder.lowerRightHand) PointLimb(*holder.lowerRightHand, behind + lowerAngle);
}

void OneHandWeapon::Present(float upperLift, float lowerLift) {
  const auto side = static_cast<float>(currentController->lastDirection);
  // 180 is straight ahead. Facing left, a lift of -35 gives 215, which is 35 below level.
  TurnArm(180 + side * upperLift, 180 + side * lowerLift);
}

void OneHandWeapon::FollowForearm() {
  const auto& forearm = currentController->lowerRightHand;
  // A forearm without force hangs limp, and the weapon is left to hang with it.
  if (!forearm || forearm->currentBalanceForce == 0 || !currentController->RightHandValid()) return;
  // Adds what the forearm still lacks: at 20 with a target of 50, the weapon aims 30 beyond its
  // present angle.
  TurnToward(Angle() + engine::DeltaAngle(forearm->Angle(), forearm->targetRotation));
}

void OneHandWeapon::RelaxArm() {
  if (!currentController) return;
  currentController->LimitHand();
  SetArmForce(0);
}

}  // namespace fighters
