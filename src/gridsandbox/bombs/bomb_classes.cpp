/*
 * Enters the grid's bomb, launcher and vehicle classes in the engine's registry.
 */
#include "engine/scene/registry.h"
#include "gridsandbox/bombs/bee_bomb.h"
#include "gridsandbox/bombs/claymore.h"
#include "gridsandbox/bombs/drone.h"
#include "gridsandbox/bombs/egg_bomb.h"
#include "gridsandbox/bombs/fireworks.h"
#include "gridsandbox/bombs/grenade.h"
#include "gridsandbox/bombs/lightning_bombs.h"
#include "gridsandbox/bombs/missile.h"
#include "gridsandbox/bombs/petrol_bomb.h"
#include "gridsandbox/bombs/plain_explosives.h"
#include "gridsandbox/bombs/quad_launcher.h"
#include "gridsandbox/bombs/rocket_bullet_random_path.h"
#include "gridsandbox/bombs/rocket_guns.h"
#include "gridsandbox/bombs/rockets.h"
#include "gridsandbox/bombs/shuriken.h"
#include "gridsandbox/bombs/turkey.h"
#include "gridsandbox/bombs/walking_bombs.h"
#include "gridsandbox/vehicles/flame_car.h"

// Each class named here needs its declaration from a header above, so adding one takes an entry
// and, if its header is new, an include. `BombLocation` has no entry, being a base that leaves it
// to subclasses when to go off.
void RegisterGridBombs(engine::Registry& r) {
  r.Add<ClusterGrenadeController, PetrolController, LightingBombController1, LandBombController1>();
  r.Add<ClusterGrenade, ClusterGrenadeChill, RoastedChicken, PetrolBomb, LandBombController>();
  r.Add<LightingBall, LightingBomb, LightingBomb2, LightingBomb3, VFX_LightningSlam>();
  // `BeeBombController` and `BeeBomb` are listed separately because the bee and its bomb are two
  // components, joined by a reference and an event.
  r.Add<GrenadeController, Grenade, TuKeyController, Tukey, BeeBombController, BeeBomb, EasterBombombCotroller>();
  // `CraymoveSensor` counts the limbs and tells `CraymoreController` to explode, so the pair
  // belongs together here.
  r.Add<CraymoreController, CraymoveSensor, Craymore, CraymoreController2, LandBomb3>();
  r.Add<Vehicle, GroundVehicle, FlameThrowner3, UAVDrone, UAVDroneExploision, QuadLauncher, X4Bullet>();
  r.Add<MissileController, Missile, RocketBullet, RocketBullet3, FireWorksBullet>();
  r.Add<RocketController, RocketController2, FireWorks, RocketBulletRandomPath, Shuriken>();
}
