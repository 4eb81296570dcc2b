/*
 * Pins a weapon to the hands with zero-length joints and poses the arms through their motors.
 * Taking it up saves the arm motors' settings, then FaceWithHolder places the weapon and joins it;
 * a turn of the holder goes through the same path again. Releasing puts the settings back before
 * the base class forgets the holder. One usable hand is enough throughout.
 */
#include "fighters/held/two_hand_weapon.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"
#include "fighters/held/arm.h"
#include "fighters/ragdoll.h"

using namespace engine;

namespace fighters {
namespace {

/// Degrees above level of the upper arm and the forearm.
struct ArmPose {
  float upper, lower;
};
constexpr ArmPose kRearArm{-85, -10};
constexpr ArmPose kFrontArm{-65, -5};
constexpr float kArmForce = 30;

float MirrorSign(const Component& limb) { return Sign(limb.object().WorldScale().x); }

// The last joint of the arm takes the lower angle and the others the upper one. With raised at 35,
// the rear arm's -85 and -10 become -50 and 25.
void Bend(const Joints& arm, ArmPose pose, int direction, float raised) {
  for (const auto& joint : arm) {
    const auto motor = joint ? joint->Get<BalanceMotor>() : nullptr;
    if (motor) PointLimb(*motor, Ahead(direction, raised + (joint == arm.back() ? pose.lower : pose.upper)));
  }
}

}  // namespace

struct TwoHandWeapon::Hand {
  RigidBody* body;
  const Object* grab;
  const Joints* arm;

  bool CanGrip() const { return body != nullptr && grab != nullptr && IsWhole(*arm); }
  static Hand FirstOf(const Ragdoll& r) { return {r.firstHand, r.firstHandGrabTransform, &r.rightHands}; }
  static Hand SecondOf(const Ragdoll& r) { return {r.secondHand, r.secondHandGrabTransfom, &r.leftHands}; }
};

void TwoHandWeapon::Describe(Class<TwoHandWeapon>& c) {
  c.Base<RagdollWeapone>()
      .Field("firstGrab", &TwoHandWeapon::firstGrab)
      .Field("secondGrab", &TwoHandWeapon::secondGrab)
      .Field("firstJoint", &TwoHandWeapon::firstJoint)
      .Field("secondJoint", &TwoHandWeapon::secondJoint)
      .Readout("armLeft", &TwoHandWeapon::armLeft)
      .Field("carryLift", &TwoHandWeapon::carryLift);
}

void TwoHandWeapon::ApplyToRagdoll(Ragdoll& targetController) {
  if (hasPicked || (!Hand::FirstOf(targetController).CanGrip() && !Hand::SecondOf(targetController).CanGrip())) return;
  // Sets currentController, which FaceWithHolder dereferences.
  RagdollWeapone::ApplyToRagdoll(targetController);
  targetController.FreeHand();
  for (const Joints* arm : {&targetController.rightHands, &targetController.leftHands}) {
    for (const auto& joint : *arm) {
      const auto motor = joint ? joint->Get<BalanceMotor>() : nullptr;
      if (!motor) continue;
      // Saved before FaceWithHolder re-aims the motors. The sign is taken out here and put back on
      // release with the scale of that moment: a target of 20 on a mirrored limb is kept as -20,
      // and comes back as -20 if the limb is unmirrored by then.
      restPoses_.push_back({motor, motor->targetRotation * MirrorSign(*motor), motor->balanceForce});
      motor->SetBalanceForce(kArmForce);
    }
  }
  FaceWithHolder();
}

void TwoHandWeapon::FaceWithHolder() {
  const Ragdoll& holder = *currentController;
  // After a turn it is held as high as before.
  const bool joined = firstJoint || secondJoint;
  // Has to be read before LetGo clears the joints and armLeft takes the new side. A weapon at 150
  // degrees in a left-facing grip is 30 above level, and is set 30 above level on the right.
  const float lift = !joined ? carryLift : armLeft ? 180 - Angle() : Angle();
  LetGo();
  armLeft = holder.lastDirection <= 0;
  Hand rear = Hand::FirstOf(holder);
  Hand front = Hand::SecondOf(holder);
  // firstGrab goes to the rear hand, which is the second hand when facing left.
  if (armLeft) std::swap(rear, front);
  if (!rear.CanGrip() && !front.CanGrip()) return;

  // With only the front hand left, the weapon is placed by its second grab point.
  const Object& grab = rear.CanGrip() ? *firstGrab : *secondGrab;
  PlaceAt(rear.CanGrip() ? *rear.grab : *front.grab, grab.LocalPosition(), Ahead(holder.lastDirection, lift));
  firstJoint = Join(*firstGrab, rear);
  secondJoint = Join(*secondGrab, front);
  RaiseArms(0);
}

void TwoHandWeapon::RaiseArms(float degrees) {
  const Ragdoll& holder = *currentController;
  Bend(holder.rightHands, armLeft ? kFrontArm : kRearArm, holder.lastDirection, degrees);
  Bend(holder.leftHands, armLeft ? kRearArm : kFrontArm, holder.lastDirection, degrees);
}

Ref<DistanceJoint> TwoHandWeapon::Join(const Object& grab, const Hand& hand) {
  if (!hand.CanGrip()) return nullptr;
  const auto joint = object().Add<DistanceJoint>();
  joint->SetAnchor(grab.LocalPosition());
  joint->SetConnectedBody(hand.body);
  joint->SetConnectedAnchor(hand.grab->LocalPosition());
  joint->SetDistance(0);
  return joint;
}

void TwoHandWeapon::Lift(float degrees) {
  if (currentController) TurnToward(Ahead(currentController->lastDirection, degrees));
}

void TwoHandWeapon::RealseWeapone() {
  if (currentController) currentController->LimitHand();
  // The exchange empties the list, so a second release has nothing to restore.
  for (const auto& [motor, target, force] : std::exchange(restPoses_, {})) {
    if (!motor) continue;
    motor->targetRotation = target * MirrorSign(*motor);
    motor->balanceForce = force;
    motor->currentBalanceForce = std::min(motor->currentBalanceForce, force);  // A limp arm stays limp.
  }
  RagdollWeapone::RealseWeapone();
  armLeft = false;
}

void TwoHandWeapon::LetGo() {
  Discard(firstJoint);
  Discard(secondJoint);
}

}  // namespace fighters
