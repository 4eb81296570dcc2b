/*
 * Holds the steps that the kinds of melee weapon share; each kind decides when a contact becomes a
 * Strike.
 */
#include "weapons/melee_attack.h"

#include "body/limb.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

namespace weapons {

void MeleeAttack::Describe(engine::Class<MeleeAttack>& c) {
  c.Base<TakeDamageBehavior>().Field("activeSoundClip", &MeleeAttack::activeSoundClip);
}

void MeleeAttack::CopyStrengthTo(MeleeAttack& other) const {
  other.damage = damage;
  other.implusDamage = implusDamage;
}

// The threshold itself counts: an impulse of (3, 4) has length 5 and passes an implusDamage of 5.
bool MeleeAttack::IsHardEnough(const engine::Contact& contact) const {
  return body::Limb::ComputeTotalImpulse(contact).Length() >= implusDamage;
}

void MeleeAttack::Strike(const engine::Contact& contact) {
  const auto limb = contact.OtherObject().Get<body::Limb>();
  if (!limb) return;
  limb->TakeHit(this, body::MeleeHit{contact});
  // Comes after the hit, so a kind's extra effect finds the limb already struck.
  AfterHit(*limb, contact);
}

}  // namespace weapons
