/*
 * Builds each firearm's shot from the base steps: aimed fire calls Shoot, a tap calls SingleShoot,
 * and both reach CreatBullet.
 */
#include "weapons/plovik/guns.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"

namespace Plovik {

// Animating here covers aimed fire too, because the inherited Shoot also calls CreatBullet.
void Pistol::CreatBullet() {
  RangedWeapon::CreatBullet();
  AnimateShot();
}

// Only a tap animates; aimed fire goes from the inherited Shoot straight to CreatBullet.
void RifleController::SingleShoot() {
  AnimateShot();
  CreatBullet();
}

void Blastergun::Describe(engine::Class<Blastergun>& c) {
  c.Base<RangedWeapon>().Field("shotMuzzle", &Blastergun::shotMuzzle);
}

void Blastergun::Shoot() {
  ActiveShooting();
  if (shotMuzzle) shotMuzzle->Play();
  SingleShoot();
}

void Blastergun::SingleShoot() {
  AnimateShot();
  CreatBullet();
}

void Sniper::Describe(engine::Class<Sniper>& c) {
  c.Base<RangedWeapon>().Operation("SpawnBullet", &Sniper::SpawnBullet);
}

void Sniper::Shoot() {
  ActiveShooting();
  SingleShoot();
}

void Sniper::SingleShoot() {
  AnimateShot();
  CreatBullet();
}

void MachineGun::SingleShoot() {
  constexpr float kSteadySeconds = 0.1F;
  CreatBullet();
  After(kSteadySeconds, [this] { ReleaseConstraints(); });
}

}  // namespace Plovik
