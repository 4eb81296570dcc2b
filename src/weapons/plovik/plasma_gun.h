#pragma once

#include "weapons/plovik/ranged_weapon.h"

namespace Plovik {

/// Grows a ball at its muzzle while the second finger is down, and fires it when it is full or the finger lifts.
class PlasmaGun : public RangedWeapon {
 public:
  static void Describe(engine::Class<PlasmaGun>& c);

  void SingleShoot() override { CreatBullet(); }
  void EndGrab(engine::Vec2 pos) override;
  void OnFrame() override;

  /// The scale of a full charge.
  float maxBulletSize = 5;
  /// The harmless ball that shows the charge.
  engine::Ref<engine::Object> newBullet;

 private:
  void SecondPointDown(engine::Vec2 pos) override;
  void SecondPointUp(engine::Vec2 pos) override;
  void CreatBullet() override;
  /// Shows the charge, at that size. The next ball is as large.
  void ScaleBullet(float size);
  void CreateImgBullet();
  void HideCharge();
};

}  // namespace Plovik
