#pragma once

#include "fighters/held/two_hand_weapon.h"

namespace fighters {

/// A melee weapon for both hands: it is raised, held there for a second, and brought down.
class TwoHandMelee : public TwoHandWeapon {
 public:
  static void Describe(engine::Class<TwoHandMelee>& c);

  void RealseWeapone() override;
  void UpdateController() override;
  void Attack(engine::Object& targetTransform) override;

  /// Seconds that it takes to go up, and to come down.
  float attackTime = 0.5F;
  bool isOnAttack = false;

 protected:
  static constexpr float kOverhead = 180;
  /// Degrees by which it is raised to strike at the target.
  virtual float WindUpFor(const engine::Object& /*target*/) { return kOverhead; }

 private:
  engine::Routine AttackIE(float windUp);

  float strikeLift_ = 0;
};

}  // namespace fighters

namespace Plovik {

class RagdollDualHandWeapone final : public fighters::TwoHandMelee {
 public:
  std::shared_ptr<fighters::RagdollAttackUpdater> MakeRoutine() const override;
};

}  // namespace Plovik

namespace Kelmar {

/// To the left it only makes a short chop.
class RagdollDualHandWeapone final : public fighters::TwoHandMelee {
 public:
  using TwoHandMelee::Attack;
  void Attack(fighters::Ragdoll& controller) override { AttackHeadOf(controller); }
  std::shared_ptr<fighters::RagdollAttackUpdater> MakeRoutine() const override;

 private:
  float WindUpFor(const engine::Object& target) override;
};

}  // namespace Kelmar
