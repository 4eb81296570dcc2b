/*
 * Matches a ragdoll's movement with a named animation. Steering and pursuit both end in RunToward,
 * which mirrors the body, pushes a foot and plays the run; Jump goes through Puch to a timed
 * strike when no taken weapon is in use. IsAttack, set by Strike and cleared by its timer, holds
 * off both kinds of steering meanwhile.
 */
#include "fighters/kelmar/charectercontroller.h"

#include "body/kelmar/body_path.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace Kelmar {
namespace {
constexpr float kIdlePace = 0.5F;
}

void Charectercontroller::Describe(engine::Class<Charectercontroller>& c) {
  c.Base<RagdollController>()
      .Field("SkeletonAnimation", &Charectercontroller::SkeletonAnimation)
      .Field("IdleAnim", &Charectercontroller::IdleAnim)
      .Field("RunAnim", &Charectercontroller::RunAnim)
      .Field("AttackLeftAnim", &Charectercontroller::AttackLeftAnim)
      .Field("AttackRightAnim", &Charectercontroller::AttackRightAnim)
      .Readout("currentAnim", &Charectercontroller::currentAnim)
      .Field("body", &Charectercontroller::body)
      .Field("UseWeapon", &Charectercontroller::UseWeapon)
      .Readout("IsAttack", &Charectercontroller::IsAttack)
      .Field("timeEndAttackLeft", &Charectercontroller::timeEndAttackLeft)
      .Field("timeEndAttackRight", &Charectercontroller::timeEndAttackRight);
}

void Charectercontroller::Setup() {
  RagdollController::Setup();
  Idle();
}

void Charectercontroller::SetAnim(const std::string& anim, const std::string& name, float timeScale, bool loop) {
  if (currentAnim == name) return;
  // Recorded even when nothing can play. The name is the key for repeats: RunToward may call this
  // frame after frame, and only the first call starts the animation.
  currentAnim = name;
  if (SkeletonAnimation && isAlive) SkeletonAnimation->Play(anim, loop, timeScale);
}

void Charectercontroller::Idle() { SetAnim(IdleAnim, "IdleAnim", kIdlePace, true); }

void Charectercontroller::Move(engine::Vec2 direction) {
  if (IsAttack) return;
  if (direction.IsZero()) {
    Idle();
  } else {
    RunToward(direction.x > 0 ? 1 : -1);
  }
}

void Charectercontroller::MoveToTarget(const engine::Object* targetTransform) {
  if (IsAttack) return;
  RagdollController::MoveToTarget(targetTransform);
  // lastDirection is read after the base call, so a turn made there counts.
  if (targetTransform != nullptr) RunToward(lastDirection);
}

void Charectercontroller::RunToward(int direction) {
  if (body) body->object().SetLocalScale({-direction, 1});  // It is drawn facing left.
  SetOut(direction);
  MoveChangfoot();
  SetAnim(RunAnim, "Run", 1, true);
}

void Charectercontroller::MoveChangfoot() {
  if (const auto& foot = moveLeft ? leftFoot : rightFoot) foot->AddForce(WalkingForce(moveLeft ? -1 : 1));
}

// The side faced picks the duration too: moving left plays the right arm's animation and blocks
// steering for timeEndAttackLeft seconds. Without that arm there is no strike.
void Charectercontroller::PuchUnarmed() {
  // It strikes with the far arm.
  if (moveLeft && RightArm) Strike(AttackRightAnim, "AttackRightAnim", timeEndAttackLeft);
  if (moveRight && leftArm) Strike(AttackLeftAnim, "AttackLeftAnim", timeEndAttackRight);
}

void Charectercontroller::Strike(const std::string& anim, const std::string& name, float seconds) {
  IsAttack = true;
  SetAnim(anim, name, 1, false);
  // The timer ends the strike, not the animation, and currentAnim keeps the strike's name until
  // idling or running replaces it.
  After(seconds, [this] { IsAttack = false; });
}

void Charectercontroller::StopBalance() {
  RagdollController::StopBalance();
  if (isAlive) {
    Idle();
  } else if (SkeletonAnimation) {
    // SetAnim plays nothing for the dead, so their animation is cleared directly.
    SkeletonAnimation->Clear();
  }
}

void Charectercontroller::CharacterActive() {
  if (UseWeapon) RagdollController::CharacterActive();
}

}  // namespace Kelmar
