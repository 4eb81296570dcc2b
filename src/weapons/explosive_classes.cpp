/*
 * Enters the explosives of both sets in one registry, Plovik's first. Several names, such as
 * `Bomb` and `Grenade`, are in both lists but mean different types, since each list is looked up
 * in its own set's namespace first. A new class therefore belongs in the list of its own set.
 */
#include "engine/scene/registry.h"
#include "weapons/banana_bomb.h"
#include "weapons/kelmar/fly_bomm_ballon.h"
#include "weapons/kelmar/robo_bomb.h"
#include "weapons/kelmar/rocket_bullet3.h"
#include "weapons/kelmar/shuriken.h"
#include "weapons/petrogas_body.h"
#include "weapons/plovik/auto_destroy.h"
#include "weapons/plovik/ballon.h"
#include "weapons/plovik/missle.h"
#include "weapons/plovik/time_bomb.h"
#include "weapons/smoke_bomb.h"

namespace Plovik {
static void RegisterExplosives(engine::Registry& r) {
  r.Add<AirBoom, AutoDestroy, AxitGrenade, Ballon, BananaBomb, Bomb, Explosives, Grenade, Missle, Molotov, PetrogasBody,
        RPGBullet, SheepBombChild, SmokeBomb, TimeBomb>();
}
}  // namespace Plovik

namespace Kelmar {
static void RegisterExplosives(engine::Registry& r) {
  r.Add<AxitGrenade, BananaBomb, Bomb, Explosives, FlyBommBallon, Grenade, LightingBallKM, Molotov, PetrogasBody,
        RPGBullet, RoboBomb, RocketBullet3, Shuriken, SmokeBomb, VFX_LightningSlam>();
}
}  // namespace Kelmar

void RegisterExplosives(engine::Registry& r) {
  // The qualifier is needed: a bare call would find this very function and recurse without end.
  Plovik::RegisterExplosives(r);
  Kelmar::RegisterExplosives(r);
}
