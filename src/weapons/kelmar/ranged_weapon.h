#pragma once

#include "weapons/ranged_weapon.h"

namespace Kelmar {

/// A Kelmar firearm: it goes off once when a finger takes it. Held by a ragdoll, every kind but the laser fires its
/// plain `bullet`.
class RangedWeapon : public weapons::RangedWeapon {
 public:
  static void Describe(engine::Class<RangedWeapon>& c);

  void Shoot() override;
  void SingleShoot() override;
  /// Keeps firing at a world point, until `ItemUnActive`.
  void ItemActive(engine::Vec2 targetPos);
  void ItemUnActive() { IsActive = false; }

  void OnFrame() override;

  bool IsActive = false;

 protected:
  /// The shot of the touch that takes it. `StopShoot` follows when that finger lifts.
  virtual void FirstShoot();
  /// What that shot fires, after the item bar's choice is cleared and the gun kicks: by default its plain `bullet`.
  virtual void FireFirstShot() { FireUnaimed(); }
  /// Flash, projectile, recoil and sound.
  void FireBullet();
  /// Looses an arrow, which vanishes after `destroyTime` seconds.
  void CreatBulletArrow(engine::Object* visibleArrow, float destroyTime);

 private:
  void FirstPointDown(engine::Vec2 pos) override;
  void FirstPointUp(engine::Vec2 pos) override;
  /// The projectile, recoil and sound of a shot outside aimed fire, which flashes only with several effects.
  engine::Ref<engine::Object> FireUnaimed();
  void Arm(engine::Object* projectile);

  bool _isFirstShoot = false;
  engine::Vec2 _targetPos;
};

}  // namespace Kelmar
