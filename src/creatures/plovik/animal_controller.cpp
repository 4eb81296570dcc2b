/*
 * Runs a creature as a state machine: it enters a first state at the start, updates the current
 * one each frame and swaps it in ChangeState. The states use the helpers here to find limbs, turn,
 * leap and test the ground. A search that finds nothing leaves the last target in place, so the
 * creature keeps facing it.
 */
#include "creatures/plovik/animal_controller.h"

#include "body/plovik/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {
namespace {

constexpr float kMouthRadius = 0.1F;
constexpr float kCorpseSeconds = 3;

Ref<BodyPath> FirstLimbIn(Vec2 center, float radius, LayerMask layers = {}) {
  // Takes the first limb in the query's order, which need not be the nearest.
  for (const auto& collider : OverlapCircleAll(center, radius, layers)) {
    if (const auto limb = collider->Get<BodyPath>()) return limb;
  }
  return nullptr;
}

}  // namespace

void AnimalController::Describe(Class<AnimalController>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("targetLayer", &AnimalController::targetLayer)
      .Field("attackDuration", &AnimalController::attackDuration)
      .Field("attackRange", &AnimalController::attackRange)
      .Field("rb", &AnimalController::rb)
      .Field("groundedPoint", &AnimalController::groundedPoint)
      .Field("groundedRadius", &AnimalController::groundedRadius)
      .Field("m_animator", &AnimalController::m_animator);
}

void AnimalController::ChangeState(std::shared_ptr<AnimalState> state) {
  if (currentState) currentState->ExitState(*this);
  // Set before EnterState, so a state that changes to another one while entering leaves that other
  // one current.
  currentState = state;
  state->EnterState(*this);
}

void AnimalController::OnFrame() {
  // The copy keeps a state that replaces itself alive until it returns.
  if (const auto state = currentState) state->UpdateState(*this);
}

Ref<BodyPath> AnimalController::GetTarget() {
  const Ref<BodyPath> limb = FirstLimbIn(Position(), attackRange, targetLayer);
  if (limb) target = limb;
  return limb;
}

Ref<BodyPath> AnimalController::LimbAt(const Object& mouth) { return FirstLimbIn(mouth.Position(), kMouthRadius); }

int AnimalController::AttackDirection() {
  if (!target) GetTarget();
  // Without any target, or straight above or below one, it faces right.
  return target && Position().x > target->Position().x ? -1 : 1;
}

void AnimalController::UpdateCharacterDirection() { object().SetLocalScale({AttackDirection(), 1}); }

void AnimalController::Leap(const BodyPath& limb, Vec2 direction, float force) {
  m_animator->SetTrigger("jump");
  // With a force of 10, a limb half a unit away gets a push of 5, and one 3 units away the full
  // 10.
  rb->AddForce(direction.Normalized() * force * std::min(Distance(Position(), limb.Position()), 1.0F));
}

bool AnimalController::IsGrounded() const {
  // Its own object is left out, or its own collider could count as ground.
  return OverlapCircle(groundedPoint->Position(), groundedRadius, QueryFilter().Ignoring(object())) != nullptr;
}

void AnimalController::Dead() {
  m_animator->SetTrigger("dead");
  // Pending routines must not act on a corpse. The object itself stays for the death animation.
  StopRoutines();
  Remove();
  object().Destroy(kCorpseSeconds);
}

}  // namespace Plovik
