#pragma once

#include "fighters/attack/attack_routine.h"

namespace fighters {

constexpr float kMeleeDistance = 2;

/// Punches and kicks, unless there is a weapon to fetch.
class FreehandUpdater final : public RagdollAttackUpdater {
 public:
  FreehandUpdater() : RagdollAttackUpdater(kMeleeDistance) {}
  void UpdateAttack(Ragdoll& fighter) override;

 private:
  static void FreehandAttack(Ragdoll& fighter, const Ragdoll& enemy);
};

/// Swings a one-hand weapon once a second, and stands after each swing.
class SingleHandUpdater final : public RagdollAttackUpdater {
 public:
  SingleHandUpdater() : RagdollAttackUpdater(kMeleeDistance) {}
  void UpdateAttack(Ragdoll& fighter) override;
};

}  // namespace fighters

namespace Plovik {

/// Strikes with a two-hand weapon when the enemy is near, and presses on meanwhile.
class DuakHandUpdater final : public fighters::RagdollAttackUpdater {
 public:
  DuakHandUpdater() : RagdollAttackUpdater(fighters::kMeleeDistance) {}
  void UpdateAttack(fighters::Ragdoll& fighter) override;
};

}  // namespace Plovik

namespace Kelmar {

/// Strikes with a two-hand weapon however far away the enemy is.
class DuakHandUpdater final : public fighters::RagdollAttackUpdater {
 public:
  DuakHandUpdater() : RagdollAttackUpdater(1) {}
  void UpdateAttack(fighters::Ragdoll& fighter) override;
};

}  // namespace Kelmar
