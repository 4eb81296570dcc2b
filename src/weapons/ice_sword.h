#pragma once

#include "weapons/kelmar/melee_attack.h"
#include "weapons/plovik/melee_attack.h"

namespace Plovik {

/// Freezes the limbs that it hits. No fighter takes it by touch.
class IceSword : public MeleeAttack {
  bool CheckAutoAttack(const engine::Contact& /*contact*/) override { return false; }
  void AfterHit(body::Limb& limb, const engine::Contact& contact) override;
};

}  // namespace Plovik

namespace Kelmar {

/// Freezes the limbs that it hits, whoever they belong to.
class IceSword : public MeleeAttack {
  void m_OnContactEnter(const engine::Contact& contact) override;
  void AfterHit(body::Limb& limb, const engine::Contact& contact) override;
};

}  // namespace Kelmar
