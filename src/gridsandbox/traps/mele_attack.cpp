/*
 * Parts that wound a limb through its current state and then push it, on contact or, for
 * TriggerAttack, on entering a trigger. HitPart supplies the coin draw, the effect and the event
 * to the parts derived from it. AxeController stands apart: it takes damage and level from its
 * Controller and does nothing without one.
 */
#include "gridsandbox/traps/mele_attack.h"

#include "body/grid/body_path.h"
#include "engine/physics/contact.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_controller.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace grid {

void HitPart::Describe(Class<HitPart>& c) {
  c.Field("attackForce", &HitPart::attackForce)
      .Field("Dame", &HitPart::Dame)
      .Field("CoinGet", &HitPart::CoinGet)
      .Field("coinRate", &HitPart::coinRate)
      .Field("OnActive", &HitPart::OnActive)
      .Field("Efx", &HitPart::Efx);
}

void HitPart::RedrawCoin() {
  if (coinRate) CoinGet = RandomInt(0, 2);
}

void HitPart::ShowEffect(Vec2 point) const {
  constexpr float kEffectSeconds = 2;
  // Having no parent, the effect does not move with the part that made it.
  if (const auto effect = InstantiateUnder(Efx, nullptr)) {
    effect->SetPosition(point);
    effect->Destroy(kEffectSeconds);
  }
}

}  // namespace grid

void MeleAttack::Describe(Class<MeleAttack>& c) {
  c.Base<HitPart>()
      .Field("Reflect", &MeleAttack::Reflect)
      .Field("ForceReflect", &MeleAttack::ForceReflect)
      .Field("rb", &MeleAttack::rb)
      .Field("CheckForce", &MeleAttack::CheckForce)
      .Field("ForceCheck", &MeleAttack::ForceCheck);
}

void MeleAttack::OnContactBegin(const Contact& contact) {
  const auto limb = contact.other.Get<BodyPath>();
  if (!limb) return;
  // The measure is relative speed times the mass of the other body: at speed 4 and mass 2 it is 8,
  // so a `ForceCheck` of 10 spares the limb and one of 8 does not.
  if (CheckForce && contact.relativeVelocity.Length() * contact.OtherBody()->Mass() < ForceCheck) return;
  limb->currentState->AttackToBody(contact.point, contact.normal, Dame, CoinGet);
  grid::Push(*limb, -contact.normal * static_cast<float>(attackForce));
  // The offset is not normalised, so the farther the contact lies from the body's position, the
  // harder the push.
  if (Reflect && rb) rb->AddForce((rb->Position() - contact.point) * static_cast<float>(ForceReflect));
  // Drawn after the wound, so this amount is paid by the next hit, and the first hit pays the
  // configured one. The other two parts draw before they wound.
  RedrawCoin();
  ShowEffect(contact.point);
  OnActive.Invoke();
}

void MeleAttackUp::Describe(Class<MeleAttackUp>& c) { c.Base<MeleAttack>(); }

void MeleAttackUp::OnContactBegin(const Contact& contact) {
  const auto limb = contact.other.Get<BodyPath>();
  if (!limb) return;
  RedrawCoin();
  limb->currentState->AttackToBody(contact.point, contact.normal, Dame, CoinGet);
  grid::Push(*limb, kUp * static_cast<float>(attackForce));
  OnActive.Invoke();
  // The recoil opposes the body's own motion, so a body at rest gets none.
  if (Reflect && rb) rb->AddForce(-rb->Velocity() * static_cast<float>(ForceReflect));
}

void TriggerAttack::Describe(Class<TriggerAttack>& c) { c.Base<HitPart>(); }

void TriggerAttack::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  if (!limb) return;
  RedrawCoin();
  const Vec2 point = other.ClosestPoint(Position());
  limb->currentState->AttackToBody(point, kDown, Dame, CoinGet);
  // A limb 2 units from the centre is pushed twice as hard as one at 1 unit, since the offset is
  // used at its full length.
  grid::Push(*limb, (limb->Position() - Position()) * static_cast<float>(attackForce));
  ShowEffect(point);
  OnActive.Invoke();
}

void AxeController::Describe(Class<AxeController>& c) {
  c.Field("Controller", &AxeController::Controller).Field("attackForce", &AxeController::attackForce);
}

void AxeController::OnContactBegin(const Contact& contact) {
  const auto limb = contact.other.Get<BodyPath>();
  if (!limb || !Controller) return;
  limb->currentState->AttackToBody(contact.point, contact.normal, Controller->max_damage, Controller->level);
  grid::Push(*limb, -contact.normal * attackForce);
}
