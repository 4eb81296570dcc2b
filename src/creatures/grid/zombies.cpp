/*
 * Drives grid zombies by distance: beyond `DistanAttack` they run at the target, nearer they stand
 * and attack. The plain zombie sets its fists by the time of the attack clip on each attacking
 * frame. The giant sets fists and tongue when its clip changes, through its override of `SetAnim`.
 */
#include "creatures/grid/zombies.h"

#include "body/grid/body_path.h"
#include "engine/scene/describe.h"
#include "gridsandbox/traps/mele_attack.h"

using namespace engine;

void ZombieController::Describe(Class<ZombieController>& c) {
  c.Base<AnimalController>()
      .Field("MeleAttackLeft", &ZombieController::MeleAttackLeft)
      .Field("MeleAttackRight", &ZombieController::MeleAttackRight)
      .Field("LeftTimeAttack", &ZombieController::LeftTimeAttack)
      .Field("RightTimeAttack", &ZombieController::RightTimeAttack)
      .Field("DistanAttack", &ZombieController::DistanAttack);
}

void ZombieController::UpdateControlelr() {
  if (!IsChasing()) return;
  Turn();
  if (distance < DistanAttack) return Attack();
  Walk();
  SetAnim(RunAnim, "Run", 1.5F);
}

void ZombieController::Attack() {
  SetAnim(AttackAnim, "Attack", 1);
  const float time = SkeletonAnimation->CurrentTime();
  // One window serves both fists, opened by `RightTimeAttack` and closed by `LeftTimeAttack`: with
  // 0.2 and 0.5, a clip time of 0.3 switches both on.
  SwitchMeleeParts(RightTimeAttack < time && time < LeftTimeAttack);
}

void ZombieController::SwitchMeleeParts(bool on) {
  MeleAttackLeft->object().SetActive(on);
  MeleAttackRight->object().SetActive(on);
}

void GiantZombieController::Describe(Class<GiantZombieController>& c) {
  c.Base<ZombieController>()
      .Field("AttackAnim2", &GiantZombieController::AttackAnim2)
      .Field("tongueObject", &GiantZombieController::tongueObject);
}

void GiantZombieController::Attack() {
  constexpr float kFistReach = 3;
  // With a `DistanAttack` of 5, a target at 4 gets the tongue and one at exactly 3 the fists.
  if (distance > kFistReach) {
    SetAnim(AttackAnim2, "Attack2", 1);
  } else {
    SetAnim(AttackAnim, "Attack", 1);
  }
}

void GiantZombieController::SetAnim(const std::string& clip, const std::string& name, float timeScale) {
  // Without this return the weapons would be switched again on each frame of the same clip. Past
  // it, a name other than the two attacks, such as "Run", turns both off.
  if (currentAnim == name) return;
  Hunter::SetAnim(clip, name, timeScale);
  tongueObject->SetActive(name == "Attack2");
  SwitchMeleeParts(name == "Attack");
}

void TongueTitan::Lash(body::LimbBase& limb) {
  // A limb without a `BodyPath` is left alone.
  if (const auto part = limb.Get<BodyPath>()) part->currentState->AttackToBody(limb.Position(), limb.Position(), 1, 0);
}
