#include "engine/scene/registry.h"
#include "gridsandbox/guns/bullet.h"
#include "gridsandbox/guns/flame_receivers.h"
#include "gridsandbox/guns/lazer_beam.h"
#include "gridsandbox/guns/spray_guns.h"
#include "gridsandbox/guns/spray_receivers.h"

void RegisterGridGuns(engine::Registry& r) {
  r.Add<RangedWallController, Bullet, BlasterBullet, lazerBeam>();
  r.Add<FlameThrowner, DragonToyontroller, DragonToy, AxitGun>();
  r.Add<FamePatical, FlameThrowerPartical, FlameThrower, TrigerFlame, AcidParticle, BiohazarParticle>();
}
