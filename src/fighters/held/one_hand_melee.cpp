/*
 * Pins a weightless melee weapon in the right hand and swings it by turning the arm's motors a
 * little every frame. `FaceWithHolder` seats it and puts the arm on guard, `Attack` picks a swing
 * by the target's side, and `Perform` plays it over many frames. `isOnAttack` keeps swings from
 * overlapping, and losing the holder or the upper arm's motor ends one early.
 */
#include "fighters/held/one_hand_melee.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/attack/melee_routines.h"
#include "fighters/balance_motor.h"
#include "fighters/ragdoll.h"

using namespace engine;

namespace fighters {
namespace {
/// On guard, in degrees above level.
constexpr float kUpperArmLift = -65;
constexpr float kForearmLift = 15;
}  // namespace

void OneHandMelee::Describe(Class<OneHandMelee>& c) {
  c.Base<RagdollWeapone>()
      .Field("joint2d", &OneHandMelee::joint2d)
      .Field("attackTime", &OneHandMelee::attackTime)
      .Readout("isOnAttack", &OneHandMelee::isOnAttack)
      .Field("offset", &OneHandMelee::offset);
}

std::shared_ptr<RagdollAttackUpdater> OneHandMelee::MakeRoutine() const {
  return std::make_shared<SingleHandUpdater>();
}

void OneHandMelee::ApplyToRagdoll(Ragdoll& targetController) {
  if (hasPicked || !HasArmMotors(targetController) || !targetController.RightHandValid()) return;
  RagdollWeapone::ApplyToRagdoll(targetController);
  if (forearmToo_) {
    SetArmForce(kArmForce);
  } else {
    targetController.upperRigtHand->SetBalanceForce(kArmForce);
  }
  // Swings ask for arm angles as far as 270 degrees from the start, which a limited shoulder would
  // stop. `RelaxArm` brings the limits back.
  if (const auto shoulder = targetController.upperRigtHand->Get<HingeJoint>()) shoulder->SetUseLimits(false);
  rb->SetGravityScale(0);
  FaceWithHolder();
}

void OneHandMelee::FaceWithHolder() {
  // A hand that was cut off keeps the weapon as it is.
  if (!currentController->RightHandValid() || !PlaceInHand()) return;
  // The old joint holds the former pose, so a new one is made at the place just taken.
  Discard(joint2d);
  joint2d = Pin();
  JoinHand(*joint2d);
  Present(kUpperArmLift, kForearmLift);
}

void OneHandMelee::UpdateController() {
  // Weightless, it would hang in the air where the hand was.
  if (!currentController->firstHand) return RealseWeapone();
  FollowForearm();
  RagdollWeapone::UpdateController();
}

void OneHandMelee::RealseWeapone() {
  RelaxArm();
  RagdollWeapone::RealseWeapone();
  isOnAttack = false;
}

void OneHandMelee::LetGo() {
  if (joint2d) rb->SetGravityScale(1);
  Discard(joint2d);
}

void OneHandMelee::Attack(Object& targetTransform) {
  if (isOnAttack || !currentController) return;
  const int side = currentController->TargetDirection(targetTransform);
  Run(Perform(side > 0 ? rightAttack_ : leftAttack_, side));
}

Routine OneHandMelee::Perform(Swing swing, int side) {
  isOnAttack = true;
  currentController->Jump();
  // Without a hand both loops are skipped, but `isOnAttack` is still cleared at the end.
  bool able = currentController->RightHandValid();
  float progress = 0;
  while (able && progress < 1) {
    progress += FrameTime() / attackTime;
    able = SwingTo(Lerp(0, swing.reach, progress), side);
    co_await EndOfFrame();
  }
  // With `returnsTo` at 1 only the overshoot of the first phase is played back. With {-180, 0,
  // -180, -270} the arm goes from 0 to -180, and then from about -270 to -180; halfway back it is
  // at -225.
  while (able && progress > swing.returnsTo) {
    progress -= FrameTime() / attackTime;
    able = SwingTo(Lerp(swing.rest, swing.returnFrom, progress), side);
    co_await EndOfFrame();
  }
  if (able && currentController) Present(kUpperArmLift, kForearmLift);
  isOnAttack = false;
}

bool OneHandMelee::SwingTo(float armAngle, int side) {
  if (!currentController || !currentController->upperRigtHand) return false;
  // When the holder turns round in mid-swing, the swing turns with it.
  const float angle = side == currentController->lastDirection ? armAngle : -armAngle;
  TurnArm(angle, angle);
  return true;
}

}  // namespace fighters
