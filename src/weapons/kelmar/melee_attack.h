#pragma once

#include "weapons/melee_attack.h"

namespace Kelmar {

class RagdollController;

/// A Kelmar melee weapon or fist. It hurts every limb but those of the ragdoll that it belongs to.
class MeleeAttack : public weapons::MeleeAttack {
 public:
  static void Describe(engine::Class<MeleeAttack>& c);

  void ArmPiece(engine::Object& piece) const override;
  void OnStart() override;

  engine::Ref<RagdollController> controller;

 protected:
  void m_OnContactEnter(const engine::Contact& contact) override;

 private:
  int _ragdollId = 0;
};

class Sword : public MeleeAttack {};
class Axe : public MeleeAttack {};
/// A stick, or a splinter.
class StableWood : public MeleeAttack {};
class PowerHammer : public MeleeAttack {};
class CrossbowArrowHead : public MeleeAttack {};

}  // namespace Kelmar
