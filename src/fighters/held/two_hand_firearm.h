#pragma once

#include "fighters/held/two_hand_weapon.h"

namespace weapons {
class RangedWeapon;
}

namespace fighters {

/// A firearm for both hands, which turns itself at the target's torso.
class TwoHandFirearm : public TwoHandWeapon {
 public:
  static void Describe(engine::Class<TwoHandFirearm>& c);

  void RealseWeapone() override;
  void UpdateController() override;
  using RagdollWeapone::Attack;
  void Attack(Ragdoll& controller) override;

  void OnContactBegin(const engine::Contact& contact) override { CheckAutoAttack(contact); }

  engine::Ref<weapons::RangedWeapon> currentWeapone;
  /// The farthest enemy that its shot can touch. Only jets fall short of a gunner's usual distance.
  float reach = 100;
  /// The last aim, in degrees.
  float angle = 0;

 protected:
  void Fire();

 private:
  /// Hands itself to an auto-fighting ragdoll that touches it.
  bool CheckAutoAttack(const engine::Contact& contact);
  void AimAt(const Ragdoll& target);
};

}  // namespace fighters

namespace Plovik {

/// Its holder fires as fast as the firearm can.
class RagdollRangedDualHandWeapone final : public fighters::TwoHandFirearm {
 public:
  std::shared_ptr<fighters::RagdollAttackUpdater> MakeRoutine() const override;
};

}  // namespace Plovik

namespace Kelmar {

/// Its holder fires once a second. Without a target it fires straight ahead.
class RagdollRangedDualHandWeapone final : public fighters::TwoHandFirearm {
 public:
  using TwoHandFirearm::Attack;
  void Attack(engine::Object& /*targetTransform*/) override { Fire(); }
  std::shared_ptr<fighters::RagdollAttackUpdater> MakeRoutine() const override;
};

}  // namespace Kelmar
