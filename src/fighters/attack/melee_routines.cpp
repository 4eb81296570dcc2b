/*
 * Close-range routines that find or approach an enemy, ask the timer and then strike. They differ
 * around the blow: the unarmed one may leave to fetch a weapon, and some stand still afterwards
 * while others walk on. Armed blows go through `SwingAt`, unarmed ones push a limb.
 */
#include "fighters/attack/melee_routines.h"

#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "fighters/attack/attack_states.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"

using fighters::Ragdoll;

namespace {

/// An unarmed strike is a kick, a punch or a feint, by these odds.
constexpr int kKicks = 51;
constexpr int kPunches = 24;
constexpr int kFeints = 24;

void SwingAt(Ragdoll& fighter, const Ragdoll& enemy) {
  if (fighter.currentWeapone) fighter.currentWeapone->Attack(*enemy.Head());
}

}  // namespace

namespace fighters {

void FreehandUpdater::UpdateAttack(Ragdoll& fighter) {
  fighter.NoteRoutine("FreehandUpdater");
  // Tested before an enemy is sought, so a weapon within the fighter's means comes before the
  // fight.
  if (WeaponToFetch(fighter)) return fighter.ChangeState(std::make_shared<RagdollGetWeaponeState>());
  const Ragdoll* enemy = CloseIn(fighter);
  if (enemy == nullptr || !IsStrikeDue()) return;
  VaryPace();
  FreehandAttack(fighter, *enemy);
  fighter.MoveToTarget(nullptr);
}

void FreehandUpdater::FreehandAttack(Ragdoll& fighter, const Ragdoll& enemy) {
  // Rolls 0 to 98: up to 50 is a kick, 51 to 74 a punch, and 75 to 98 does nothing, though the
  // timer has already started anew.
  const int roll = engine::RandomInt(0, kKicks + kPunches + kFeints);
  const int side = fighter.TargetDirection(*enemy.Head());
  const auto thrust = [&](engine::RigidBody* limb, const Joints& joints) {
    // A limb with a broken joint gets no push, and that strike is simply lost.
    if (limb != nullptr && IsWhole(joints)) limb->AddForce(engine::Vec2(side, 0) * fighter.StrikeForce());
  };
  if (roll < kKicks) {
    side > 0 ? thrust(fighter.secondFoot, fighter.leftFoots) : thrust(fighter.firstFoot, fighter.rightFoots);
  } else if (roll < kKicks + kPunches) {
    side > 0 ? thrust(fighter.secondHand, fighter.leftHands) : thrust(fighter.firstHand, fighter.rightHands);
    fighter.Jump();
  }
}

void SingleHandUpdater::UpdateAttack(Ragdoll& fighter) {
  fighter.NoteRoutine("SingleHandUpdater");
  const Ragdoll* enemy = CloseIn(fighter);
  if (enemy == nullptr || !IsStrikeDue()) return;
  SwingAt(fighter, *enemy);
  fighter.MoveToTarget(nullptr);
}

}  // namespace fighters

void Plovik::DuakHandUpdater::UpdateAttack(Ragdoll& fighter) {
  fighter.NoteRoutine("DuakHandUpdater");
  // Once the enemy is near, nothing here changes the walking target, so the last order given stays
  // in force.
  const Ragdoll* enemy = CloseIn(fighter);
  if (enemy == nullptr || !IsStrikeDue()) return;
  VaryPace();
  SwingAt(fighter, *enemy);
}

void Kelmar::DuakHandUpdater::UpdateAttack(Ragdoll& fighter) {
  // `CloseIn` is not used, so `attackDistance` plays no part: the timer runs whenever there is an
  // enemy, and the walk goes on after a swing.
  const Ragdoll* enemy = EnemyOrHalt(fighter);
  if (enemy == nullptr) return;
  if (IsStrikeDue()) {
    VaryPace();
    SwingAt(fighter, *enemy);
  }
  fighter.MoveToTarget(enemy->Head());
}
