#pragma once

#include "weapons/kelmar/ranged_weapon.h"
#include "weapons/plovik/ranged_weapon.h"

namespace weapons {

/// Fires a handful of pellets, which are particles rather than objects.
template <class SetWeapon>
class Shotgun : public SetWeapon {
 public:
  static void Describe(engine::Class<Shotgun>& c);

  void Shoot() override;
  /// Throws out the casing, when its animation works the pump.
  void SpawnBullet() { this->EjectCasing(); }
  void OnEnable() override { Initialize(); }

  /// Its object carries the `ParticleBullet`.
  engine::Ref<engine::ParticleEmitter> bulletParticle;

 protected:
  virtual void FirePellets();

 private:
  void Initialize() override;
};

}  // namespace weapons

namespace Plovik {
class Shotgun : public weapons::Shotgun<RangedWeapon> {
 public:
  void SingleShoot() override { FirePellets(); }

 private:
  void FirePellets() override;
};
}  // namespace Plovik

namespace Kelmar {
class Shotgun : public weapons::Shotgun<RangedWeapon> {};
}  // namespace Kelmar
