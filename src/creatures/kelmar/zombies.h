#pragma once

#include "creatures/kelmar/animal_kelmar_controller.h"
#include "creatures/tongue.h"

namespace Kelmar {

/// Shambles up to a ragdoll, and stands still to strike.
class ZombieKelmarController : public Walker {
 public:
  void UpdateController() override;
};

/// Reels its prey in with its tongue, and pounds what is near.
class GiantZombieKM : public ZombieKelmarController {
 public:
  static void Describe(engine::Class<GiantZombieKM>& c);

  void UpdateController() override;
  /// Also switches on the part that the attack needs, and the other off.
  void SetAnim(const std::string& clip, const std::string& name, float timeScale) override;

  std::string AttackAnim2;
  engine::Ref<engine::Object> tongueObject;
  engine::Ref<engine::Object> MeleAttackLeft;
};

/// The giant's tongue. It only pulls.
class TongueTitanKM : public creatures::Tongue {};

}  // namespace Kelmar
