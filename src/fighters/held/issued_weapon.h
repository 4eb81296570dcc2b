#pragma once

#include "fighters/held/two_hand_weapon.h"

namespace fighters {

/// What a character comes with and carries in both hands, but never attacks with.
class IssuedWeapon : public TwoHandWeapon {
 public:
  static void Describe(engine::Class<IssuedWeapon>& c);

  void ApplyToRagdoll(Ragdoll& targetController) override;
  void UpdateController() override;
  bool IsWorthFetching() const override { return false; }

  void OnStart() override;

  /// Who holds it from the start.
  engine::Ref<Ragdoll> debugRadoll;
};

}  // namespace fighters

namespace Plovik {
class RagdollTwoHandGunWeapone final : public fighters::IssuedWeapon {};
}  // namespace Plovik

namespace Kelmar {
class RagdollTwoHandGunWeapone final : public fighters::IssuedWeapon {};
}  // namespace Kelmar
