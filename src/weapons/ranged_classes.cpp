/*
 * Registers the ranged weapons and projectiles of both namespaces in one registry. Each namespace
 * has its own RegisterRanged, local to this file, in which a bare class name is looked up in that
 * namespace first. RegisterRangedClasses is the entry point and runs the two in turn.
 */
#include "engine/scene/registry.h"
#include "machines/axit_particle.h"
#include "weapons/bow.h"
#include "weapons/bow_arrow.h"
#include "weapons/crossbow.h"
#include "weapons/flame_thrower_partical.h"
#include "weapons/jet_gun.h"
#include "weapons/kelmar/firecrackerchina.h"
#include "weapons/kelmar/guns.h"
#include "weapons/kelmar/howitzer_controller.h"
#include "weapons/kelmar/m45.h"
#include "weapons/laser_gun.h"
#include "weapons/paint_bullet.h"
#include "weapons/particle_bullet.h"
#include "weapons/plovik/bullet_plast.h"
#include "weapons/plovik/guns.h"
#include "weapons/plovik/plasma_gun.h"
#include "weapons/shotgun.h"

namespace Plovik {
static void RegisterRanged(engine::Registry& r) {
  r.Add<RangedWeapon, Pistol, RifleController, Blastergun, Sniper, MachineGun, Shotgun, RPG, Bow, Crossbow>();
  r.Add<LaserGun, FlameThowner, WaterGun, PlasmaGun, FlameThrowerPartical, AxitParticle>();
  r.Add<Bullet, BulletGatling, BulletPlast, BowArrow, PaintBullet, ParticleBullet, BulletBlocker>();
}
}  // namespace Plovik

namespace Kelmar {
// Not a copy of the Plovik list: PlasmaGun, BulletGatling and BulletPlast are absent, and the last
// line has no counterpart there.
static void RegisterRanged(engine::Registry& r) {
  r.Add<RangedWeapon, Pistol, RifleController, Blastergun, Sniper, MachineGun, Shotgun, RPG, Bow, Crossbow>();
  r.Add<LaserGun, FlameThowner, WaterGun, FlameThrowerPartical, AxitParticle>();
  r.Add<Bullet, BowArrow, PaintBullet, ParticleBullet, BulletBlocker>();
  r.Add<ActiveCannon, TankController, howitzerController, firecrackerchina, m45, m454Controller>();
}
}  // namespace Kelmar

void RegisterRangedClasses(engine::Registry& r) {
  // The calls are qualified because both functions share a name and neither is visible at file
  // scope without its namespace.
  Plovik::RegisterRanged(r);
  Kelmar::RegisterRanged(r);
}
