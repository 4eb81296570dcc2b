/*
 * Turns a two-handed firearm itself, not the arms' motors, toward the target's torso, and fires it
 * on request. `UpdateController` aims each frame while there is a living target and otherwise
 * holds the weapon at its carrying lift. `Attack` names the target and shoots at once. The
 * routines made at the end are given the pace of fire and the reach.
 */
#include "fighters/held/two_hand_firearm.h"

#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/scene/describe.h"
#include "fighters/attack/firearm_routines.h"
#include "fighters/ragdoll.h"
#include "weapons/ranged_weapon.h"

using namespace engine;

namespace fighters {
namespace {

constexpr float kUsualSecondsBetweenShots = 1;

/// The middle of the torso; the head of a character that has no such limb.
const Object* AimPointOn(const Ragdoll& target) {
  // The entry can be empty even when the list is long enough. The head can be missing too, so
  // `AimAt` checks for it before asking.
  return target.bodys.size() > 1 && target.bodys[1] ? &target.bodys[1]->object() : target.Head();
}

bool HasBothArms(const Ragdoll& ragdoll) { return ragdoll.LeftHandValid() && ragdoll.RightHandValid(); }

}  // namespace

void TwoHandFirearm::Describe(Class<TwoHandFirearm>& c) {
  c.Base<TwoHandWeapon>()
      .Field("currentWeapone", &TwoHandFirearm::currentWeapone)
      .Field("reach", &TwoHandFirearm::reach)
      .Readout("angle", &TwoHandFirearm::angle);
}

bool TwoHandFirearm::CheckAutoAttack(const Contact& contact) {
  const std::string& tag = contact.other.object().tag;
  // Touching the ground or another weapon must not count as being picked up.
  if (tag == "Weapon" || tag == "Ground") return false;
  Ragdoll* fighter = EmptyHandedFighterIn(contact);
  return fighter != nullptr && HasBothArms(*fighter) && ArmFighter(*fighter);
}

void TwoHandFirearm::UpdateController() {
  if (const Ragdoll* target = LivingTarget()) {
    AimAt(*target);
  } else {
    Lift(carryLift);
  }
  if (!currentTargetController) return;
  if (!HasBothArms(*currentController)) return RealseWeapone();
  RagdollWeapone::UpdateController();
}

void TwoHandFirearm::AimAt(const Ragdoll& target) {
  // A target without a head is not aimed at, although the aim goes to the torso.
  if (target.Head() == nullptr || !currentWeapone || !currentWeapone->shootPoint) return;
  currentController->TargetDirection(*target.Head());
  // From where the barrel passes over the rear hand, which stays short of a target at arm's length.
  const Vec2 breech = object().ToWorld({firstGrab->LocalPosition().x, currentWeapone->shootPoint->LocalPosition().y});
  // From a breech at (0, 1) to an aim point at (3, 4) this is 45 degrees.
  angle = (AimPointOn(target)->Position() - breech).Angle();
  TurnToward(angle);
}

void TwoHandFirearm::Attack(Ragdoll& controller) {
  currentTargetController = &controller;
  // The first shot comes before any aiming, and is not to go off backward.
  if (currentController && controller.Head() != nullptr) currentController->TargetDirection(*controller.Head());
  // Unlike the one-handed firearm, it does not wait until it is aimed.
  Fire();
}

void TwoHandFirearm::Fire() {
  if (currentWeapone) currentWeapone->SingleShoot();
}

void TwoHandFirearm::RealseWeapone() {
  // Keeps a second release from tossing the weapon again.
  if (!hasPicked) return;
  TwoHandWeapon::RealseWeapone();
  Toss();
}

}  // namespace fighters

std::shared_ptr<fighters::RagdollAttackUpdater> Plovik::RagdollRangedDualHandWeapone::MakeRoutine() const {
  // The duration is read once, when the routine is made; without a firearm the usual second stands
  // in.
  return std::make_shared<fighters::RagdollRangedDualHandUpdater>(
      currentWeapone ? currentWeapone->GetCurrentFireDuration() : fighters::kUsualSecondsBetweenShots, reach);
}

std::shared_ptr<fighters::RagdollAttackUpdater> Kelmar::RagdollRangedDualHandWeapone::MakeRoutine() const {
  // The pace is the same whatever firearm is fitted.
  return std::make_shared<fighters::RagdollRangedDualHandUpdater>(fighters::kUsualSecondsBetweenShots, reach);
}
