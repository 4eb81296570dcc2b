/*
 * A contact whose total impulse reaches the threshold becomes a melee hit on the limb it touched,
 * if any.
 */
#include "weapons/wall_damage_behavior.h"

#include "body/limb.h"
#include "engine/physics/contact.h"

void weapons::WallDamageBehavior::OnContactBegin(const engine::Contact& contact) {
  if (body::Limb::ComputeTotalImpulse(contact).Length() < implusDamage) return;
  if (const auto limb = contact.OtherObject().Get<body::Limb>()) limb->TakeHit(this, body::MeleeHit{contact});
}
