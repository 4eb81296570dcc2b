/*
 * Strikes on any contact that is hard enough, then applies knockback, recoil and an effect in
 * AfterHit.
 */
#include "weapons/kelmar/mele_attack_kelmar.h"

#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Kelmar {

constexpr float kEffectSeconds = 2;

void MeleAttackKelmar::Describe(Class<MeleAttackKelmar>& c) {
  c.Base<MeleeAttack>()
      .Field("OnActive", &MeleAttackKelmar::OnActive)
      .Field("attackForce", &MeleAttackKelmar::attackForce)
      .Field("AttackUp", &MeleAttackKelmar::AttackUp)
      .Field("Reflect", &MeleAttackKelmar::Reflect)
      .Field("ForceReflect", &MeleAttackKelmar::ForceReflect)
      .Field("Efx", &MeleAttackKelmar::Efx);
}

void MeleAttackKelmar::m_OnContactEnter(const Contact& contact) {
  if (IsHardEnough(contact)) Strike(contact);
}

void MeleAttackKelmar::AfterHit(body::Limb& /*limb*/, const Contact& contact) {
  // An attackForce of 500 and a normal of (-1, 0) push the victim by (500, 0).
  if (const auto victim = contact.OtherBody()) victim->AddForce((AttackUp ? kUp : -contact.normal) * attackForce);
  if (const auto rb = contact.own.Body(); rb && Reflect) {
    // The offset is not normalised, so distance scales the recoil: a ForceReflect of 100 with the
    // body half a unit from the contact gives 50.
    rb->AddForce((rb->Position() - contact.point) * static_cast<float>(ForceReflect));
  }
  if (const auto effect = Instantiate(Efx, contact.point)) effect->Destroy(kEffectSeconds);
  // Raised last, so listeners find the forces applied and the effect in place.
  OnActive.Invoke();
}

}  // namespace Kelmar
