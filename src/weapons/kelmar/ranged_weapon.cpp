/*
 * Drives a gun in two ways. ItemActive stores a target, after which OnFrame turns the gun and
 * fires at its cadence; a grab instead fires once through FirstShoot, until the pointer is
 * released. Both build a shot from the same small steps, which derived guns override or reorder.
 */
#include "weapons/kelmar/ranged_weapon.h"

#include "controls/item_bar.h"
#include "engine/scene/describe.h"
#include "weapons/kelmar/bullet.h"

using namespace engine;

namespace Kelmar {

void RangedWeapon::Describe(Class<RangedWeapon>& c) {
  c.Base<weapons::RangedWeapon>()
      .Readout("IsActive", &RangedWeapon::IsActive)
      .Operation("ItemActive", &RangedWeapon::ItemActive)
      .Operation("ItemUnActive", &RangedWeapon::ItemUnActive);
}

void RangedWeapon::OnFrame() {
  weapons::RangedWeapon::OnFrame();
  if (!IsActive) return;
  object().SetAngle((_targetPos - Position()).Angle());
  FireAtCadence();
}

void RangedWeapon::ItemActive(Vec2 targetPos) {
  IsActive = true;
  _targetPos = targetPos;
}

void RangedWeapon::FirstPointDown(Vec2 pos) {
  weapons::RangedWeapon::FirstPointDown(pos);
  // The grab is tested first, so a press that takes no hold leaves the flag down. Further presses
  // do not fire until FirstPointUp clears it.
  if (ISGrabbing() && !std::exchange(_isFirstShoot, true)) FirstShoot();
}

void RangedWeapon::FirstPointUp(Vec2 pos) {
  weapons::RangedWeapon::FirstPointUp(pos);
  // StopShoot runs only if a first shot was fired.
  if (std::exchange(_isFirstShoot, false)) StopShoot();
}

void RangedWeapon::Shoot() {
  ActiveShooting();
  AnimateShot();
  EjectCasing();
  FireBullet();
}

void RangedWeapon::SingleShoot() { Arm(FireUnaimed()); }

void RangedWeapon::FirstShoot() {
  controls::ClearSelectedItem();
  AnimateShot();
  EjectCasing();
  FireFirstShot();
}

void RangedWeapon::FireBullet() {
  EmitShootEffects();
  Arm(Launch());
  Vibration();
  PlayShootSound();
}

Ref<Object> RangedWeapon::FireUnaimed() {
  // A lone effect is held back for aimed fire; with two or more, they all play here too.
  if (shootEffects.size() > 1) EmitShootEffects();
  Vibration();
  PlayShootSound();
  return Launch();
}

void RangedWeapon::Arm(Object* projectile) {
  // A null projectile, or one without a Kelmar Bullet, is left as it is.
  if (const auto shot = projectile ? projectile->Get<Bullet>() : nullptr) {
    shot->Setup(maxTarget, damage, bulletForce, &object());
  }
}

void RangedWeapon::CreatBulletArrow(Object* visibleArrow, float destroyTime) {
  if (visibleArrow != nullptr) visibleArrow->SetActive(false);
  if (const auto arrow = LaunchArrow()) arrow->Destroy(destroyTime);
}

}  // namespace Kelmar
