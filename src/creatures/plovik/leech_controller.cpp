/*
 * Drives the leech as a state machine whose states are made afresh at every change. LeechIdle
 * crawls until a target has been there long enough, LeechJump leaps at it, and LeechAttack hangs
 * on by a joint and bites on a timer. A landing without a catch, or the loss of the limb, leads
 * back to idle. The states share the controller's `currentTarget`, `intMoveDirection` and growth,
 * while their timers live in the state objects and so start over with each new one.
 */
#include "creatures/plovik/leech_controller.h"

#include "body/plovik/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {
namespace {

// Growth starts at 1, so it takes about fifty bites of 0.02 to reach the full 2.
constexpr float kGrowthPerBite = 0.02F;
constexpr float kFullGrowth = 2;
constexpr int kShortestCrawl = 5;
constexpr int kLongestCrawl = 14;

// The cast is unchecked, so these states may run on a LeechController only.
LeechController& AsLeech(AnimalController& animal) { return static_cast<LeechController&>(animal); }

}  // namespace

void LeechController::Describe(Class<LeechController>& c) {
  c.Base<AnimalController>()
      .Field("blood", &LeechController::blood)
      .Field("defaultScale", &LeechController::defaultScale)
      .Field("scaledd", &LeechController::scaledd)
      .Field("attackPosition", &LeechController::attackPosition);
}

std::shared_ptr<AnimalState> LeechController::FirstState() const { return std::make_shared<LeechIdle>(); }

// Caps the top only: 1.99 plus a bite of 0.02 is stored as 2, not 2.01.
void LeechController::SetScaled(float factor) { scaledd = std::min(factor, kFullGrowth); }

void LeechController::OnFrame() {
  AnimalController::OnFrame();
  // The scale is left alone while the leech hangs on its joint, so bites change `scaledd` at once
  // but the figure only after the attack.
  if (dynamic_cast<LeechAttack*>(currentState.get()) != nullptr) return;
  // With a target it faces its prey, otherwise the way it crawls. Facing left at the default 0.25
  // and growth 1 gives a scale of (-0.25, 0.25), which mirrors the figure.
  const int direction = GetTarget() ? AttackDirection() : intMoveDirection;
  object().SetLocalScale(Vec2{direction, 1} * (defaultScale * scaledd));
}

void LeechController::ForceIdle() {
  Get<Collider>()->SetTrigger(false);
  object().SetAngle(0);
  ChangeState(FirstState());
}

void LeechController::RemoveAllJoit() {
  for (const auto& joint : object().GetAll<Joint>()) joint->Remove();
}

void LeechController::Dead() {
  // The stain takes the leech's position, so this comes before the object is destroyed.
  if (const auto stain = InstantiateUnder(blood, nullptr)) stain->SetPosition(Position());
  AnimalController::Dead();
  object().Destroy();
}

void LeechIdle::EnterState(AnimalController& animal) { animal.m_animator->SetBool("idle", true); }

void LeechIdle::ExitState(AnimalController& animal) { animal.m_animator->SetBool("idle", false); }

void LeechIdle::UpdateState(AnimalController& animal) {
  if (!animal.GetTarget()) return Crawl(AsLeech(animal));
  // Only time with a target counts. Losing the target keeps the count, and a new LeechIdle starts
  // again from 2.
  deltaAttack += FrameTime();
  if (deltaAttack > animal.attackDuration) animal.ChangeState(std::make_shared<LeechJump>());
}

void LeechIdle::Crawl(LeechController& leech) {
  deltaChange += FrameTime();
  if (deltaChange > changeDirectionDuration) {
    // The turn is timed even off the ground, but velocity and facing take the new direction only
    // once the leech is grounded.
    deltaChange = 0;
    changeDirectionDuration = static_cast<float>(RandomInt(kShortestCrawl, kLongestCrawl + 1));
    currentDirection = -currentDirection;
  }
  if (!leech.IsGrounded()) return;
  leech.rb->SetVelocity(Vec2{currentDirection, leech.rb->Velocity().y} * moveForce);
  leech.intMoveDirection = currentDirection;
}

void LeechJump::EnterState(AnimalController& animal) {
  // The target may have gone since idle saw it. Then there is no leap, and UpdateState falls back
  // to idle on the ground.
  if (const auto limb = animal.GetTarget()) animal.Leap(*limb, limb->Position() - animal.Position(), junpForce);
}

void LeechJump::UpdateState(AnimalController& animal) {
  LeechController& leech = AsLeech(animal);
  if (const auto limb = leech.LimbAt(*leech.attackPosition)) {
    // LeechAttack::EnterState dereferences `currentTarget` without a check, so it must be set
    // before the change of state.
    leech.currentTarget = limb;
    leech.ChangeState(std::make_shared<LeechAttack>());
  } else if (leech.IsGrounded()) {
    leech.ChangeState(std::make_shared<LeechIdle>());
  }
}

void LeechAttack::EnterState(AnimalController& animal) {
  const BodyPath& limb = *AsLeech(animal).currentTarget;
  animal.m_animator->SetBool("attack", true);
  const auto sucker = animal.object().Add<DistanceJoint>();
  sucker->SetConnectedBody(limb.Get<RigidBody>());
  // At distance 0 the joint holds the leech right on the limb, so the next line moves it to the
  // nearest point of the limb's collider.
  sucker->SetDistance(0);
  animal.object().SetPositionAndAngle(limb.Get<Collider>()->ClosestPoint(animal.Position()), 0);
  animal.rb->SetFreezeAll(false);
}

void LeechAttack::UpdateState(AnimalController& animal) {
  LeechController& leech = AsLeech(animal);
  // The limb can vanish between bites, so it is checked before each use.
  if (!leech.currentTarget) return leech.ForceIdle();
  deltaTime += FrameTime();
  // The first bite also waits for a full `attackDuration` after the leech takes hold.
  if (deltaTime <= leech.attackDuration) return;
  deltaTime = 0;
  leech.currentTarget->State().AnimalAttack(leech.damage, leech.Position(), leech.object().Up());
  leech.SetScaled(leech.scaled() + kGrowthPerBite);
}

void LeechAttack::ExitState(AnimalController& animal) {
  animal.m_animator->SetBool("attack", false);
  animal.rb->SetFreezeRotation(true);
  // Without this the joint would still tie the leech to the limb while it crawls.
  AsLeech(animal).RemoveAllJoit();
}

}  // namespace Plovik
