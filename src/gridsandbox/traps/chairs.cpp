/*
 * A seat keeps the limb list of the head it caught and, each time its action is due, hurts the
 * limbs that are still there. The electric chair extends this: catching also stops the victim's
 * balance, straps both hands and lowers the helmet, and shocks by the clock wait until the helmet
 * is down. A press shocks without that wait. OnFaddeOut raises the helmet and gives the victim its
 * balance back.
 */
#include "gridsandbox/traps/chairs.h"

#include "body/grid/body_path.h"
#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/electric_shock.h"
#include "gridsandbox/limb_forces.h"
#include "gridsandbox/main_action_controller.h"

using namespace engine;

namespace {
// The hands are picked by their place in the list from GetAllPath, so these two depend on its
// order.
constexpr size_t kLeftHand = 2;
constexpr size_t kRightHand = 4;
constexpr float kHelmetDown = 2;
constexpr float kHelmetUp = 2.5F;
constexpr float kLoweringSeconds = 1.5F;
constexpr float kLiftingSeconds = 1;
}  // namespace

void MaidenChairController::Describe(Class<MaidenChairController>& c) {
  c.Base<SeatTrap>()
      .Field("bodyPaths", &MaidenChairController::bodyPaths)
      .Field("Force", &MaidenChairController::Force);
}

void MaidenChairController::OnCaught(BodyPath& head) { bodyPaths = head.GetAllPath(); }

void MaidenChairController::UpdateControlelr() {
  if (!IsActionDue()) return;
  Active();
  for (const auto& limb : bodyPaths) {
    // The list is taken once, at the catch, so limbs lost since then remain as empty references.
    if (!limb) continue;
    limb->currentState->AttackToBody(limb->Position(), limb->Position(), 1, 0);
    grid::Push(*limb, kUp * Force);
  }
}

void ElictricChair::Describe(Class<ElictricChair>& c) {
  c.Base<MaidenChairController>()
      .Field("GimLeftHand", &ElictricChair::GimLeftHand)
      .Field("GimRightHand", &ElictricChair::GimRightHand)
      .Field("Hat", &ElictricChair::Hat)
      .Field("electricBodyPrefap", &ElictricChair::electricBodyPrefap)
      .Field("lightingSound", &ElictricChair::lightingSound)
      .Operation("OnFaddeOut", &ElictricChair::OnFaddeOut);
}

void ElictricChair::OnCaught(BodyPath& head) {
  // This has to come first, because it fills the `bodyPaths` from which the hands are taken below.
  MaidenChairController::OnCaught(head);
  victim_ = head.m_controller;
  victim_->StopBalance();
  victim_->ElectricShock();
  for (const auto& [anchor, hand] : {std::pair(GimLeftHand, kLeftHand), std::pair(GimRightHand, kRightHand)}) {
    // With a list of three limbs, index 2 is strapped and index 4 is skipped.
    if (hand < bodyPaths.size() && bodyPaths[hand]) Strap(*anchor, *bodyPaths[hand]);
  }
  Hat->SetActive(true);
  TweenLocalMoveY(*Hat, kHelmetDown, kLoweringSeconds).OnComplete(this, [this] { isReady = true; });
}

void ElictricChair::UpdateControlelr() {
  if (isReady && IsActionDue()) Shock();
}

void ElictricChair::OnPointerDown() {
  MainActionController::Instance()->ChangeMainAction(ACTION::None);
  Shock();
}

void ElictricChair::Shock() {
  // A press on an empty chair ends here, with no sound and no call to Active.
  if (bodyPaths.empty()) return;
  timeAttack = 0;
  for (const auto& limb : bodyPaths) {
    if (limb) grid::Electrify(*limb, electricBodyPrefap, GetRandomDamageInRange());
  }
  grid::PlayEffectSound(lightingSound);
  Active();
}

void ElictricChair::OnFaddeOut() {
  TweenLocalMoveY(*Hat, kHelmetUp, kLiftingSeconds);
  if (victim_) victim_->RevoverBalance();
}
