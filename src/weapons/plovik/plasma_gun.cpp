/*
 * Charges a shot while the second finger holds. Each frame OnFrame grows a preview ball with
 * deltaShoot, and the shot goes off when the fire duration has passed or the finger lifts.
 * CreatBullet hides the preview and launches the real ball, which takes its size from
 * bulletSizeOffset, as ScaleBullet last set it.
 */
#include "weapons/plovik/plasma_gun.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "weapons/plovik/bullet_plast.h"

using namespace engine;

namespace Plovik {

void PlasmaGun::Describe(Class<PlasmaGun>& c) {
  c.Base<RangedWeapon>().Field("maxBulletSize", &PlasmaGun::maxBulletSize).Field("newBullet", &PlasmaGun::newBullet);
}

void PlasmaGun::SecondPointDown(Vec2 pos) {
  RangedWeapon::SecondPointDown(pos);
  if (!ISGrabbing()) return;
  // A shot fired by lifting the finger does not clear the timer, so each charge starts it afresh.
  deltaShoot = 0;
  ScaleBullet(1);
}

void PlasmaGun::OnFrame() {
  if (!FollowFingers() || FireAtCadence()) return;
  // With a maximum of 5, half the fire duration gives a scale of 3.
  ScaleBullet(Lerp(1, maxBulletSize, deltaShoot / GetCurrentFireDuration()));
  deltaShoot += FrameTime();
}

void PlasmaGun::SecondPointUp(Vec2 pos) {
  // The release of a lone finger is announced as the second's too.
  if (ISGrabbing() && secondHold) Shoot();
  // This comes after the shot because it clears secondHold and may let go of the weapon.
  RangedWeapon::SecondPointUp(pos);
}

void PlasmaGun::EndGrab(Vec2 pos) {
  RangedWeapon::EndGrab(pos);
  HideCharge();
}

void PlasmaGun::CreatBullet() {
  if (!shootPoint) return;
  EmitShootEffects();
  HideCharge();
  Launch();
}

void PlasmaGun::ScaleBullet(float size) {
  bulletSizeOffset = size;
  if (!newBullet) CreateImgBullet();
  if (!newBullet) return;
  newBullet->SetLocalScale({size, size});
  newBullet->SetActive(true);
}

void PlasmaGun::CreateImgBullet() {
  if (!bullet || !shootPoint) return;
  // Under the muzzle it follows the gun, and goes with it.
  newBullet = InstantiateInactive(bullet, shootPoint);
  if (const auto blast = newBullet->Get<BulletPlast>()) blast->Remove();
  if (const auto body = newBullet->Get<RigidBody>()) body->SetSimulated(false);
}

void PlasmaGun::HideCharge() {
  if (newBullet) newBullet->SetActive(false);
}

}  // namespace Plovik
