/*
 * A gunner's frame runs down the pause after a burst, finds the enemy, and then walks, sets out or
 * fires. The distances for setting out and for stopping differ, which keeps a gunner at the edge
 * of its range from dithering. Subclasses add facing, the time between shots and a limit on range.
 */
#include "fighters/attack/firearm_routines.h"

#include "engine/random.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"

using engine::RandomFloat;
using engine::RandomInt;

namespace fighters {
namespace {
constexpr float kShortestRange = 8;
constexpr float kRangeSpread = 5;
/// It closes in by this much more than it must, so as not to set out again at once.
constexpr float kRangeMargin = 1;
/// It hops after 18 shots in 99.
constexpr int kRolls = 99;
constexpr int kLastStandingRoll = 80;
constexpr float kShortestPause = 1;
constexpr float kLongestPause = 3;
constexpr int kShortestBurst = 3;
constexpr int kLongestBurst = 5;
}  // namespace

FirearmUpdater::FirearmUpdater(const char* name) : RagdollAttackUpdater(kShortestRange), name_(name) {}

// Adds to the distance instead of setting it, so a second call would widen the range again; one
// call gives 8 to 13.
void FirearmUpdater::BeginUpdate(Ragdoll& /*fighter*/) { attackDistance += RandomFloat(0, kRangeSpread); }

void FirearmUpdater::UpdateAttack(Ragdoll& fighter) {
  if (deltaWaiting > 0) deltaWaiting -= engine::FrameTime();
  if (fighter.IsPausedForEditing()) return;
  fighter.NoteRoutine(name_);
  Ragdoll* enemy = EnemyOrHalt(fighter);
  if (enemy == nullptr) return;
  Watch(fighter, *enemy);

  const float distance = DistanceBetween(fighter, *enemy);
  if (isMoving) {
    // With an `attackDistance` of 10 it sets out at 10 and walks until it is at 9 or nearer.
    isMoving = distance > attackDistance - kRangeMargin;
    fighter.MoveToTarget(isMoving ? enemy->Head() : nullptr);
  } else if (distance >= attackDistance) {
    isMoving = true;
  } else if (IsStrikeDue(deltaWaiting > 0)) {
    Fire(fighter, *enemy);
    fighter.MoveToTarget(nullptr);
  }
}

void FirearmUpdater::Fire(Ragdoll& fighter, Ragdoll& enemy) {
  if (fighter.currentWeapone) fighter.currentWeapone->Attack(enemy);
  if (RandomInt(0, kRolls) > kLastStandingRoll) fighter.Jump();
  // The shot is counted before the test, so a `delayCount` of 3 lets the fourth shot end the
  // burst.
  if (++shotCount <= delayCount) return;
  shotCount = 0;
  deltaWaiting = RandomFloat(kShortestPause, kLongestPause);
  // Draws 2 to 4, the upper bound being excluded, which makes bursts of 3 to 5 shots.
  delayCount = RandomInt(kShortestBurst - 1, kLongestBurst);
}

void RangedSingleHandUpdater::Watch(Ragdoll& fighter, const Ragdoll& enemy) { fighter.TargetDirection(*enemy.Head()); }

RagdollRangedDualHandUpdater::RagdollRangedDualHandUpdater(float secondsBetweenShots, float reach)
    : FirearmUpdater("RagdollRangedDualHandUpdater"), reach_(reach) {
  // The timer starts full, so the first shot need not wait out an interval.
  deltaAttack = attackDuration = secondsBetweenShots;
}

void RagdollRangedDualHandUpdater::BeginUpdate(Ragdoll& fighter) {
  FirearmUpdater::BeginUpdate(fighter);
  // Comes after the base call, which adds the random part: with a reach of 10, a drawn 12 becomes
  // 10.
  attackDistance = std::min(attackDistance, reach_);
}

}  // namespace fighters
