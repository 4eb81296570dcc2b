/*
 * Runs a strike as two halves that share strikeLift_ and isOnAttack. Attack starts a routine that
 * moves the lift over time, and UpdateController turns it into the weapon's angle and the arms'
 * pose in each frame while it is held. The routine never moves the body itself, so a drop can cut
 * it off at any await.
 */
#include "fighters/held/two_hand_melee.h"

#include "engine/scene/describe.h"
#include "fighters/attack/melee_routines.h"
#include "fighters/ragdoll.h"

using namespace engine;

namespace fighters {
namespace {
constexpr float kRaisedSeconds = 1;
/// The arms go up with the weapon, from this many degrees and by this share of its turn.
constexpr float kArmsAtImpact = 35;
constexpr float kArmsShare = 0.6F;
}  // namespace

void TwoHandMelee::Describe(Class<TwoHandMelee>& c) {
  c.Base<TwoHandWeapon>()
      .Field("attackTime", &TwoHandMelee::attackTime)
      .Readout("isOnAttack", &TwoHandMelee::isOnAttack);
}

void TwoHandMelee::UpdateController() {
  Lift(isOnAttack ? strikeLift_ : carryLift);
  // A full overhead strike has the arms at 35 + 0.6 * 180 = 143 degrees at its top.
  RaiseArms(isOnAttack ? kArmsAtImpact + kArmsShare * strikeLift_ : 0);
  // Last, because it may drop the weapon, and RaiseArms dereferences currentController.
  RagdollWeapone::UpdateController();
}

void TwoHandMelee::RealseWeapone() {
  if (!hasPicked) return;
  TwoHandWeapon::RealseWeapone();
  // The release stops AttackIE before it can clear this, and Attack refuses while it is set.
  isOnAttack = false;
  Toss();
}

void TwoHandMelee::Attack(Object& targetTransform) {
  if (!isOnAttack && currentController) Run(AttackIE(WindUpFor(targetTransform)));
}

Routine TwoHandMelee::AttackIE(float windUp) {
  isOnAttack = true;
  for (float progress = 0; progress < 1;) {
    progress += FrameTime() / attackTime;
    strikeLift_ = Lerp(0, windUp, progress);
    co_await EndOfFrame();
  }
  co_await Seconds(kRaisedSeconds);
  for (float progress = 0; progress < 1;) {
    progress += FrameTime() / attackTime;
    strikeLift_ = Lerp(windUp, 0, progress);
    co_await EndOfFrame();
  }
  isOnAttack = false;
}

}  // namespace fighters

std::shared_ptr<fighters::RagdollAttackUpdater> Plovik::RagdollDualHandWeapone::MakeRoutine() const {
  return std::make_shared<DuakHandUpdater>();
}

std::shared_ptr<fighters::RagdollAttackUpdater> Kelmar::RagdollDualHandWeapone::MakeRoutine() const {
  return std::make_shared<DuakHandUpdater>();
}

float Kelmar::RagdollDualHandWeapone::WindUpFor(const Object& target) {
  constexpr float kShortChop = 40;
  // Attack has tested currentController before it asks.
  return currentController->TargetDirection(target) > 0 ? kOverhead : kShortChop;
}
