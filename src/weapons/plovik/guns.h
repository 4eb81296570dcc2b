#pragma once

#include "weapons/plovik/ranged_weapon.h"

// The Plovik firearms that launch one projectile a shot. They differ in when their animation plays.
namespace Plovik {

class Pistol : public RangedWeapon {
 public:
  void SingleShoot() override { CreatBullet(); }

 private:
  void CreatBullet() override;
};

class RifleController : public RangedWeapon {
 public:
  void SingleShoot() override;
};

class Blastergun : public RangedWeapon {
 public:
  static void Describe(engine::Class<Blastergun>& c);

  void Shoot() override;
  void SingleShoot() override;

  /// Plays in aimed fire only.
  engine::Ref<engine::ParticleEmitter> shotMuzzle;
};

class Sniper : public RangedWeapon {
 public:
  static void Describe(engine::Class<Sniper>& c);

  void Shoot() override;
  void SingleShoot() override;
  /// Throws out the casing, when its animation works the bolt.
  void SpawnBullet() { EjectCasing(); }
};

/// Too heavy to keep its aim once the fire stops.
class MachineGun : public RangedWeapon {
 public:
  void SingleShoot() override;
  void StopShoot() override { ReleaseConstraints(); }
};

/// Its `bullet` is a rocket, which does its own damage.
class RPG : public RangedWeapon {
 public:
  void SingleShoot() override { CreatBullet(); }
};

}  // namespace Plovik
