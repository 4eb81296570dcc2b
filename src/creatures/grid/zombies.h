#pragma once

#include "creatures/grid/animal_controller.h"
#include "creatures/tongue.h"

class MeleAttack;

/// Stands still to strike, with two melee parts that are only there for a stretch of each swing.
class ZombieController : public AnimalController {
 public:
  static void Describe(engine::Class<ZombieController>& c);

  void UpdateControlelr() override;

  /// Each on an object of its own, which is what gets switched.
  engine::Ref<MeleAttack> MeleAttackLeft;
  engine::Ref<MeleAttack> MeleAttackRight;

 protected:
  /// A frame within `DistanAttack` of the target.
  virtual void Attack();
  void SwitchMeleeParts(bool on);

  /// The parts are on from the right time to the left time of the attack's clip.
  float LeftTimeAttack = 0;
  float RightTimeAttack = 0;
  float DistanAttack = 3;
};

/// Reels its prey in with its tongue, and pounds what is near.
class GiantZombieController : public ZombieController {
 public:
  static void Describe(engine::Class<GiantZombieController>& c);

  /// Also switches on the parts that the attack needs, and the others off.
  void SetAnim(const std::string& clip, const std::string& name, float timeScale) override;

  std::string AttackAnim2;
  engine::Ref<engine::Object> tongueObject;

 private:
  void Attack() override;
};

/// The giant's tongue, which grazes what it pulls.
class TongueTitan : public creatures::Tongue {
  void Lash(body::LimbBase& limb) override;
};
