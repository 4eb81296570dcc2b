/*
 * Seats a firearm in the right hand and aims it by driving the arm's motors. Each frame
 * `UpdateController` seats it anew if the holder has turned, then either aims at a living target
 * or returns the arm to the ready pose. `handLock` records which of the two holds, and `Attack`
 * fires only while it is set. Seating takes several physics steps, during which `setting` keeps a
 * second seating from starting.
 */
#include "fighters/held/one_hand_firearm.h"

#include "engine/physics/joint.h"
#include "engine/scene/describe.h"
#include "fighters/attack/firearm_routines.h"
#include "fighters/balance_motor.h"
#include "fighters/ragdoll.h"
#include "weapons/ranged_weapon.h"

using namespace engine;

namespace fighters {
namespace {
/// The forearm points this far above the line of fire.
constexpr float kForearmLift = 10;
/// Of the upper arm, while there is nothing to aim at.
constexpr float kReadyLift = -35;
// Between the holder's eyes and the target; any nearer, the muzzle is no longer the origin of the
// aim.
constexpr float kPointBlank = 2;
constexpr float kEyesAboveShoulder = 0.2F;
}  // namespace

void OneHandFirearm::Describe(Class<OneHandFirearm>& c) {
  c.Base<RagdollWeapone>()
      .Field("currentRanged", &OneHandFirearm::currentRanged)
      .Readout("setting", &OneHandFirearm::setting)
      .Field("fixedJoint", &OneHandFirearm::fixedJoint)
      .Field("offset", &OneHandFirearm::offset)
      .Readout("currentDirection", &OneHandFirearm::currentDirection)
      .Readout("handLock", &OneHandFirearm::handLock);
}

// Cancels the forearm's lift: facing right with the forearm at 10, the weapon lies at 10 - 10 = 0,
// which is level.
float OneHandFirearm::WristTilt() const { return -kForearmLift; }

std::shared_ptr<RagdollAttackUpdater> OneHandFirearm::MakeRoutine() const {
  return std::make_shared<RangedSingleHandUpdater>();
}

bool OneHandFirearm::CheckAutoAttack(const Contact& contact) {
  Ragdoll* fighter = EmptyHandedFighterIn(contact);
  return fighter != nullptr && fighter->RightHandValid() && ArmFighter(*fighter);
}

void OneHandFirearm::ApplyToRagdoll(Ragdoll& targetController) {
  if (hasPicked || !HasArmMotors(targetController)) return;
  RagdollWeapone::ApplyToRagdoll(targetController);
  // Recorded before the first frame, so that `FaceWithHolder` does not take the pick-up for a
  // turn.
  currentDirection = targetController.lastDirection;
  if (targetController.RightHandValid()) Run(AttachToRigidBody());
  targetController.FreeHand();
  SetArmForce(kArmForce);
}

Routine OneHandFirearm::AttachToRigidBody() {
  if (!PlaceInHand()) co_return;
  fixedJoint = Pin();
  co_await AfterStep();
  if (currentController) co_await SetDirection();
}

void OneHandFirearm::FaceWithHolder() {
  if (currentDirection != currentController->lastDirection) Run(SetDirection());
}

Routine OneHandFirearm::SetDirection() {
  // One seating at a time. If the holder turns again meanwhile, `currentDirection` differs from
  // the facing, and `FaceWithHolder` starts another once this one ends.
  if (std::exchange(setting, true)) co_return;
  currentDirection = currentController->lastDirection;
  Discard(fixedJoint);
  PlaceInHand();
  Present(kReadyLift, kForearmLift);
  co_await AfterStep();
  // The holder or the hand can be gone after a wait, so both are checked again after each.
  if (currentController && PlaceInHand()) fixedJoint = Pin();
  co_await AfterStep();
  // The hand has moved on meanwhile.
  if (currentController && fixedJoint && PlaceInHand()) JoinHand(*fixedJoint);
  setting = false;
}

void OneHandFirearm::UpdateController() {
  if (!currentController->RightHandValid()) return RealseWeapone();
  FaceWithHolder();
  if (const Ragdoll* target = LivingTarget()) {
    HasAttack();
    if (target->Head() != nullptr) AimAt(*target->Head());
  } else {
    FreeAttack();
  }
  if (!setting) FollowForearm();
  RagdollWeapone::UpdateController();
}

void OneHandFirearm::HasAttack() {
  // The limits come off only on the change from ready to aiming, not every frame.
  if (!std::exchange(handLock, true)) currentController->FreeHand();
}

void OneHandFirearm::FreeAttack() {
  if (!std::exchange(handLock, false)) return;
  if (const auto& shoulder = currentController->upperRigtHand) shoulder->ResetBalanceForce();
  currentController->LimitHand();
  Present(kReadyLift, kForearmLift);
}

void OneHandFirearm::AimAt(const Object& target) {
  if (!currentRanged || !currentRanged->shootPoint) return;
  Vec2 from = currentRanged->shootPoint->Position();
  // A muzzle that reaches past the target would turn the arm back on its owner.
  const Vec2 eyes = currentController->Head() != nullptr ? currentController->Head()->Position() : from;
  if (Distance(eyes, target.Position()) < kPointBlank) from = eyes - kUp * kEyesAboveShoulder;
  // The angle from the target back to the muzzle, as arm angles count from behind the holder.
  // Facing right at a level target it is 180, so the forearm gets 190, and `TurnArm` adds 180: a
  // bearing of 370, or 10 above level. Facing left it is 0, which gives -190, the same as 170.
  const float back = (from - target.Position()).Angle();
  if (currentController->lastDirection > 0) {
    TurnArm(back + offset, back + kForearmLift);
  } else {
    TurnArm(back - 180 - kForearmLift, back - 180 - kForearmLift);
  }
}

void OneHandFirearm::Attack(Ragdoll& controller) {
  currentTargetController = &controller;
  if (handLock) Fire();
}

void OneHandFirearm::Fire() {
  if (currentRanged) currentRanged->SingleShoot();
}

void OneHandFirearm::RealseWeapone() {
  if (!hasPicked) return;
  // Reaches the arm through the holder, so it comes before the base class's release.
  RelaxArm();
  RagdollWeapone::RealseWeapone();
  setting = handLock = false;
  currentDirection = 0;
  Toss();
}

void OneHandFirearm::LetGo() { Discard(fixedJoint); }

}  // namespace fighters
