#pragma once

#include "weapons/kelmar/ranged_weapon.h"

namespace engine {
class Animator;
}

// The Kelmar firearms that launch one projectile a shot.
namespace Kelmar {

class Pistol : public RangedWeapon {};
class RifleController : public RangedWeapon {};

class Blastergun : public RangedWeapon {
 public:
  static void Describe(engine::Class<Blastergun>& c);

  void Shoot() override;

  /// Plays in aimed fire only.
  engine::Ref<engine::ParticleEmitter> shotMuzzle;
};

class Sniper : public RangedWeapon {
 public:
  static void Describe(engine::Class<Sniper>& c);

  void Shoot() override;
  /// Throws out the casing, when its animation works the bolt.
  void SpawnBullet() { EjectCasing(); }
};

/// Rattles for as long as it fires, and is too heavy to keep its aim afterwards.
class MachineGun : public RangedWeapon {
 public:
  static void Describe(engine::Class<MachineGun>& c);

  void Shoot() override;
  void StopShoot() override;

  /// Takes the flag "shot".
  engine::Ref<engine::Animator> anim;
};

/// Its `bullet` is a rocket, which does its own damage.
class RPG : public RangedWeapon {
 public:
  static void Describe(engine::Class<RPG>& c);

  void Shoot() override;

  /// The rocket that shows in the tube.
  engine::Ref<engine::Object> bulletVisible;
};

}  // namespace Kelmar
