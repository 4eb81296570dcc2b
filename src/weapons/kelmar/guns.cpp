/*
 * Varies the common Kelmar shot by overriding Shoot, and StopShoot where firing leaves something
 * to undo. An override that does not call RangedWeapon::Shoot has to call ActiveShooting itself.
 */
#include "weapons/kelmar/guns.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"

namespace Kelmar {

void Blastergun::Describe(engine::Class<Blastergun>& c) {
  c.Base<RangedWeapon>().Field("shotMuzzle", &Blastergun::shotMuzzle);
}

void Blastergun::Shoot() {
  RangedWeapon::Shoot();
  if (shotMuzzle) shotMuzzle->Play();
}

void Sniper::Describe(engine::Class<Sniper>& c) {
  c.Base<RangedWeapon>().Operation("SpawnBullet", &Sniper::SpawnBullet);
}

void Sniper::Shoot() {
  // No casing is ejected here, since SpawnBullet does that later.
  ActiveShooting();
  AnimateShot();
  FireBullet();
}

void MachineGun::Describe(engine::Class<MachineGun>& c) { c.Base<RangedWeapon>().Field("anim", &MachineGun::anim); }

void MachineGun::Shoot() {
  ActiveShooting();
  if (anim) anim->SetBool("shot", true);
  EjectCasing();
  FireBullet();
}

void MachineGun::StopShoot() {
  if (anim) anim->SetBool("shot", false);
  ReleaseConstraints();
}

void RPG::Describe(engine::Class<RPG>& c) { c.Base<RangedWeapon>().Field("bulletVisible", &RPG::bulletVisible); }

void RPG::Shoot() {
  ActiveShooting();
  Run(Reload(bulletVisible));
  Vibration();
  // The rocket is not passed to Arm, so maxTarget, damage and bulletForce do not reach it.
  Launch();
  EjectCasing(2);
  PlayShootSound();
}

}  // namespace Kelmar
