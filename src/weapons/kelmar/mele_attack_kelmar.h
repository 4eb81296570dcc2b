#pragma once

#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "weapons/kelmar/melee_attack.h"

namespace Kelmar {

/// A melee part that knocks the limb it hits away, whoever that belongs to.
class MeleAttackKelmar : public MeleeAttack {
 public:
  static void Describe(engine::Class<MeleAttackKelmar>& c);

  /// Raised after each hit.
  engine::Event<> OnActive;
  float attackForce = 0;
  /// The victim flies straight up.
  bool AttackUp = false;
  /// The weapon recoils, by this much for each unit between its body and the contact.
  bool Reflect = false;
  int ForceReflect = 0;
  /// Shown at the contact.
  engine::Template Efx;

 private:
  void m_OnContactEnter(const engine::Contact& contact) override;
  void AfterHit(body::Limb& limb, const engine::Contact& contact) override;
};

}  // namespace Kelmar
