#pragma once

#include "controls/plovik/ranged_properties_control.h"
#include "weapons/ranged_weapon.h"

namespace Plovik {

/// A Plovik firearm: a tap fires it once, and the properties panel tunes it.
class RangedWeapon : public weapons::RangedWeapon, public IRangedPropertiesControl, public ISingleClickAction {
 public:
  static void Describe(engine::Class<RangedWeapon>& c);

  void Shoot() override;
  void OnClick(engine::Vec2 /*pos*/) override { SingleShoot(); }

  void SetShootDuration(float percent) final { shootDuraionOffset = percent / 100; }
  void SetBulletSpeed(float percent) final { bulletSpeedOffset = percent / 100; }
  void SetBulletSize(float percent) final { bulletSizeOffset = percent / 100; }
  float GetBulletFireRate() const final { return shootDuraionOffset; }
  float GetBulletSpeed() const final { return bulletSpeedOffset; }
  float GetBulletSize() const final { return bulletSizeOffset; }

  void OnStart() override;
  void OnDestroy() override;

 protected:
  /// A whole shot: flash, sound, casing, projectile and recoil.
  virtual void CreatBullet();
  /// Looses an arrow, which is harmless after `destroyTime` seconds.
  void CreatBulletArrow(engine::Object* visibleArrow, float destroyTime);
  /// Applies the panel's size and speed to a weapon's particles.
  void TuneParticles(engine::ParticleEmitter& particles, float speed) const;

 private:
  bool IsFrozen() const override;

  bool counted_ = false;
};

}  // namespace Plovik
