#pragma once

#include "weapons/kelmar/ranged_weapon.h"
#include "weapons/plovik/ranged_weapon.h"

namespace engine {
class LineRenderer;
struct RayHit;
}  // namespace engine

namespace weapons {

/// Flashes a beam of any length, which cuts off every limb that it crosses.
template <class SetWeapon>
class LaserGun : public SetWeapon {
 public:
  static void Describe(engine::Class<LaserGun>& c);

  void Shoot() override;
  /// Outside aimed fire too it flashes its beam, never a projectile: the laser cuts however it is fired.
  void SingleShoot() override { this->Run(Shot()); }
  body::DamageBranch Branch() const override { return body::DamageBranch::kLaser; }

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Template laserHit;
  engine::Ref<engine::ParticleEmitter> shotMuzlle;

 protected:
  engine::Routine Shot();

 private:
  void Burn(const engine::RayHit& hit, engine::Vec2 direction);
};

}  // namespace weapons

namespace Plovik {
class LaserGun : public weapons::LaserGun<RangedWeapon> {};
}  // namespace Plovik

namespace Kelmar {
class LaserGun : public weapons::LaserGun<RangedWeapon> {
 protected:
  /// The touch that takes it fires the beam, where other guns fire their `bullet`.
  void FireFirstShot() override { Run(Shot()); }
};
}  // namespace Kelmar
