/*
 * Steers a character by hand or lets it fight alone. OnFrame picks or keeps curentTarget and moves
 * toward it, while Move, Jump and Puch act on commands. takenWeapon_ marks a weapon that the
 * character took up itself, and decides whether a punch is an arm thrown up or an attack with that
 * weapon. Derived characters can replace the walk, the punch and the setup.
 */
#include "fighters/kelmar/ragdoll_controller.h"

#include "body/kelmar/body_path.h"
#include "controls/kelmar/ui_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "fighters/held_weapon.h"

using engine::Ref;
using engine::RigidBody;

namespace Kelmar {
namespace {
constexpr float kPickRange = 30;
constexpr float kShortestHopInterval = 1.5F;
constexpr float kLongestHopInterval = 2;

Ref<BodyPath> LimbOf(const RigidBody* rigid) { return rigid ? rigid->Get<BodyPath>() : nullptr; }
}  // namespace

RagdollController::RagdollController() : Ragdoll(kPickRange) {}

void RagdollController::Describe(engine::Class<RagdollController>& c) {
  c.Base<Ragdoll>()
      .Field("leftArm", &RagdollController::leftArm)
      .Field("RightArm", &RagdollController::RightArm)
      .Readout("curentTarget", &RagdollController::curentTarget)
      .Readout("icanMove", &RagdollController::icanMove)
      .Readout("IsAddWeapone", &RagdollController::IsAddWeapone)
      .Readout("_idUnit", &RagdollController::GetId)
      .Operation("Move", &RagdollController::Move)
      .Operation("Puch", &RagdollController::Puch)
      .Operation("AutoAttack", &RagdollController::AutoAttack)
      .Operation("AllAutoAttack", &RagdollController::AllAutoAttack)
      .Operation("UnActive", &RagdollController::UnActive)
      .Operation("Freeze", &RagdollController::Freeze)
      .Operation("CharacterSkeletonBody", &RagdollController::CharacterSkeletonBody)
      .Operation("OndoubleClick", &RagdollController::OndoubleClick);
}

void RagdollController::OnStart() {
  Ragdoll::OnStart();
  jumpDuration = engine::RandomFloat(kShortestHopInterval, kLongestHopInterval);
  Setup();
}

void RagdollController::Setup() {
  leftFootPath = LimbOf(leftFoot);
  rightFootPath = LimbOf(rightFoot);
  leftArmPath = LimbOf(leftArm);
  RightArmPath = LimbOf(RightArm);
  // OnFrame does nothing until this is set; Freeze clears it again.
  icanMove = true;
}

void RagdollController::OnFrame() {
  if (!isAlive || !icanMove) return;
  UpdateControlState();
  if (!isAutoAttack) return;
  // A weapon is used on the nearest enemy, and must not be turned back toward another in every frame.
  if (const auto nearest = currentWeapone ? GetEnemy() : nullptr) curentTarget = nearest;
  // Unarmed, it stays with a living target even if another comes nearer. A frame that finds the
  // target dead or missing only picks the next one, and pursuit starts in a later frame.
  if (curentTarget && curentTarget->isAlive) {
    MoveToTarget(curentTarget->Head());
  } else {
    curentTarget = GetEnemy();
  }
  // With a weapon of its own taking, it neither hops nor walks from here.
  if (IsAddWeapone()) return;
  RunHopTimer();
  MoveChangfoot();
}

void RagdollController::Move(engine::Vec2 direction) {
  if (direction.IsZero()) return;
  // Only a positive x counts as right, so a stick pushed straight up, {0, 1}, turns it left.
  SetOut(direction.x > 0 ? 1 : -1);
  MoveChangfoot();
}

void RagdollController::Jump() {
  if (LeftLegValid()) HopWith(leftFoot, leftFootPath, leftArm, leftArmPath);
  if (RightLegValid()) HopWith(rightFoot, rightFootPath, RightArm, RightArmPath);
}

void RagdollController::HopWith(RigidBody* foot, const BodyPath* footPath, RigidBody* arm, const BodyPath* armPath) {
  // A leg hops only if the arm on its side still exists, but each of the two is pushed only while
  // its own limb is connected.
  if (foot == nullptr || arm == nullptr) return;
  if (footPath != nullptr && footPath->BobyConected()) Hop(*foot);
  if (armPath != nullptr && armPath->BobyConected()) arm->AddForce(engine::kUp * jumpForcce);
}

void RagdollController::Puch() {
  if (!IsAddWeapone()) {
    PuchUnarmed();
  } else if (curentTarget) {
    MoveToTarget(curentTarget->Head());
    if (currentWeapone) currentWeapone->Attack(*curentTarget);
  } else {
    // With no enemy, the character's own object is the target. IsAddWeapone has shown that
    // currentWeapone is set.
    currentWeapone->Attack(object());
  }
}

void RagdollController::PuchUnarmed() {
  if (moveLeft && RightArm) RightArm->AddForce(engine::kUp * jumpForcce);
  if (moveRight && leftArm) leftArm->AddForce(engine::kUp * jumpForcce);
}

// The first test keeps two nulls from counting as a match. A weapon given through ArmFighter does
// not count until Arm adopts it, and a dropped one stops counting as soon as currentWeapone is
// cleared.
bool RagdollController::IsAddWeapone() const { return takenWeapon_ && takenWeapon_ == currentWeapone; }

void RagdollController::Arm() {
  // A weapon already in hand is adopted instead of looking for another.
  if (!currentWeapone && !TakeNearestWeapon()) return;
  takenWeapon_ = currentWeapone;
  curentTarget = GetEnemy();
}

void RagdollController::CharacterActive() {
  if (IsAddWeapone()) {
    UnActive();
  } else {
    Arm();
  }
}

void RagdollController::UnActive() {
  // Drops a weapon that it was given, too.
  if (currentWeapone) currentWeapone->RealseWeapone();
  takenWeapon_ = nullptr;
}

void RagdollController::AutoAttack() {
  isAutoAttack = !isAutoAttack;
  if (isAutoAttack) {
    Arm();
  } else {
    curentTarget = nullptr;
  }
  AutoAttackChange(isAutoAttack);
}

void RagdollController::AllAutoAttack(bool isAuto) {
  isAutoAttack = isAuto;
  curentTarget = isAuto ? GetEnemy() : nullptr;
}

void RagdollController::Freeze() {
  for (const auto& rigid : totalBodyPaths) {
    if (const auto limb = LimbOf(rigid)) limb->FreezeeBodyPath();
  }
  icanMove = false;
}

void RagdollController::CharacterSkeletonBody() {
  for (const auto& rigid : totalBodyPaths) {
    if (const auto limb = LimbOf(rigid)) limb->DeleteJointPath();
  }
}

void RagdollController::OndoubleClick() {
  if (isAlive && UIController::Exists()) UIController::Instance()->ShowPopupUnitActive(this);
}

}  // namespace Kelmar
