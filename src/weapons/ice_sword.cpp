/*
 * Both blades freeze a limb after the hit lands, and the Kelmar one strikes on hardness alone,
 * without its base's ragdoll check.
 */
#include "weapons/ice_sword.h"

#include "body/limb.h"

void Plovik::IceSword::AfterHit(body::Limb& limb, const engine::Contact& /*contact*/) { limb.AffectIce(); }

void Kelmar::IceSword::m_OnContactEnter(const engine::Contact& contact) {
  if (IsHardEnough(contact)) Strike(contact);
}

void Kelmar::IceSword::AfterHit(body::Limb& limb, const engine::Contact& /*contact*/) { limb.AffectIce(); }
