/*
 * Blades start to spin at setup and wound the limbs they touch, while the blender's own trigger
 * tears limbs off and pulls them to the hole, so that the two meet there without sharing any
 * state. The periodic call to Active is separate from both and does not depend on a limb being
 * inside.
 */
#include "gridsandbox/traps/blender_controller.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/animation/tween.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/limb_forces.h"
#include "gridsandbox/period.h"

using namespace engine;

void BlenderController::Describe(Class<BlenderController>& c) {
  c.Base<ItemController>()
      .Field("sawBlenders", &BlenderController::sawBlenders)
      .Field("speed", &BlenderController::speed)
      .Field("pullForce", &BlenderController::pullForce)
      .Field("pivotHole", &BlenderController::pivotHole)
      .Field("attackDuration", &BlenderController::attackDuration);
}

void BlenderController::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
  for (const auto& blade : sawBlenders) blade->Attack(speed);
}

void BlenderController::UpdateControlelr() {
  if (grid::PeriodPassed(deltaAttack, attackDuration)) Active();
}

void BlenderController::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  if (!limb) return;
  // A limb that has no controller is still torn off and pulled.
  if (limb->m_controller) limb->m_controller->StopBalance();
  limb->DestroyHingeJoint();
  grid::PullToward(*limb, pivotHole->Position(), pullForce);
}

void SawBlender::Describe(Class<SawBlender>& c) {
  c.Field("Dame", &SawBlender::Dame).Field("CoinGet", &SawBlender::CoinGet);
}

void SawBlender::Attack(float stepSeconds) {
  // At 10 degrees a step, a `stepSeconds` of 0.05 makes a full turn last 1.8 seconds.
  constexpr float kStepsPerTurn = 36;
  TweenRotateBy(object(), -360, stepSeconds * kStepsPerTurn).Linear().Loops(kEndless, Loop::kIncremental);
}

void SawBlender::OnAttackSaw(const Contact& contact) {
  if (const auto limb = contact.other.Get<BodyPath>()) {
    limb->currentState->AttackToBody(contact.point, contact.normal, Dame, CoinGet);
  }
}

void ForceHut::Describe(Class<ForceHut>& c) { c.Field("Force", &ForceHut::Force).Field("Stay", &ForceHut::Stay); }

void ForceHut::OnTriggerBegin(Collider& other) {
  // The test is the layer of the object, not a BodyPath as in the blender's trigger.
  if (other.object().Layer() == layers::kGridLimb) grid::PullToward(other, Position(), Force);
}

void ForceHut::OnTriggerStay(Collider& other) {
  // Each stay call adds another full pull, so the total grows with the time spent inside; without
  // Stay a limb gets one tug per entry.
  if (Stay) OnTriggerBegin(other);
}
