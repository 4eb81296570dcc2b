/*
 * Chooses between walking and striking by the distance that KeepsTarget has just measured. The
 * giant has two strikes, and its SetAnim keeps the matching object switched on.
 */
#include "creatures/kelmar/zombies.h"

#include "engine/scene/describe.h"

namespace Kelmar {
namespace {
constexpr float kZombieReach = 2.5F;
constexpr float kFistReach = 4;
constexpr float kTongueReach = 6;
}  // namespace

void ZombieKelmarController::UpdateController() {
  if (!isLife) return;
  if (!HasTarget()) return SetAnim(IdleAnim, "Idle", 1);
  if (!TargetLives() || !KeepsTarget()) return;
  Turn();
  if (distance < kZombieReach) return SetAnim(AttackAnim, "Attack", 1.5F);
  Walk();
  SetAnim(RunAnim, "Run", 2);
}

void GiantZombieKM::Describe(engine::Class<GiantZombieKM>& c) {
  c.Base<ZombieKelmarController>()
      .Field("AttackAnim2", &GiantZombieKM::AttackAnim2)
      .Field("tongueObject", &GiantZombieKM::tongueObject)
      .Field("MeleAttackLeft", &GiantZombieKM::MeleAttackLeft);
}

void GiantZombieKM::UpdateController() {
  if (health <= 0 || !HasTarget() || !TargetLives() || !isLife || !KeepsTarget()) return;
  Turn();
  // At a distance of 4 it still uses its fists, at 5 the tongue, and at 6 it walks.
  if (distance <= kFistReach) return SetAnim(AttackAnim, "Attack", 1);
  if (distance < kTongueReach) return SetAnim(AttackAnim2, "Attack2", 1);
  Walk();
  SetAnim(RunAnim, "Run", 1.5F);
}

void GiantZombieKM::SetAnim(const std::string& clip, const std::string& name, float timeScale) {
  // Tested before the base call, which sets currentAnim to the new name; afterwards the test would
  // succeed every time and the switches below would never run. "Run" and "Idle" switch both
  // objects off.
  if (currentAnim == name) return;
  Hunter::SetAnim(clip, name, timeScale);
  tongueObject->SetActive(name == "Attack2");
  MeleAttackLeft->SetActive(name == "Attack");
}

}  // namespace Kelmar
