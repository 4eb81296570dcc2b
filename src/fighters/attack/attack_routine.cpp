/*
 * Steps shared by the attack routines: find an enemy or stop, walk until it is near, and count the
 * time toward the next strike. The timer and its interval belong to the routine, so it alone
 * decides when to draw a new interval.
 */
#include "fighters/attack/attack_routine.h"

#include "engine/random.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"

namespace fighters {
namespace {
constexpr float kQuickestPace = 0.5F;
constexpr float kSlowestPace = 1.5F;
}  // namespace

Ragdoll* RagdollAttackUpdater::EnemyOrHalt(Ragdoll& fighter) {
  Ragdoll* enemy = fighter.GetEnemy();
  if (enemy == nullptr) fighter.MoveToTarget(nullptr);
  return enemy;
}

float RagdollAttackUpdater::DistanceBetween(const Ragdoll& fighter, const Ragdoll& enemy) {
  return Distance(fighter.Head()->Position(), enemy.Head()->Position());
}

Ragdoll* RagdollAttackUpdater::CloseIn(Ragdoll& fighter) const {
  Ragdoll* enemy = EnemyOrHalt(fighter);
  // Null makes the caller skip its strike, and with it the timer, which therefore stands still
  // during the approach.
  if (enemy == nullptr || DistanceBetween(fighter, *enemy) < attackDistance) return enemy;
  fighter.MoveToTarget(enemy->Head());
  return nullptr;
}

bool RagdollAttackUpdater::IsStrikeDue(bool heldBack) {
  // Time adds up even while the strike is held back, so one can fall due in the first frame after.
  deltaAttack += engine::FrameTime();
  if (heldBack || deltaAttack <= attackDuration) return false;
  deltaAttack = 0;
  return true;
}

void RagdollAttackUpdater::VaryPace() { attackDuration = engine::RandomFloat(kQuickestPace, kSlowestPace); }

engine::Ref<RagdollWeapone> WeaponToFetch(const Ragdoll& fighter) {
  const bool able = !fighter.currentWeapone && fighter.LeftHandValid() && fighter.RightHandValid();
  return able ? fighter.GetWeapone() : nullptr;
}

}  // namespace fighters
