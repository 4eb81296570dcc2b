/*
 * Adds the wall guns to the engine's registry together with what they fire: arrows, bullets,
 * balls, beams and the receivers that turn sprays into hits. It is a single function without
 * state, separate from the one for the rest of the room.
 */
#include "engine/scene/registry.h"
#include "gridsandbox/guns/black_hold_gun.h"
#include "gridsandbox/guns/crossbow_arrows.h"
#include "gridsandbox/guns/crossbows.h"
#include "gridsandbox/guns/dragon_head_controller.h"
#include "gridsandbox/guns/dragon_tiny.h"
#include "gridsandbox/guns/electric_gun.h"
#include "gridsandbox/guns/flame_receivers.h"
#include "gridsandbox/guns/lazer_beam.h"
#include "gridsandbox/guns/lazer_guns.h"
#include "gridsandbox/guns/machine_guns.h"
#include "gridsandbox/guns/spray_guns.h"
#include "gridsandbox/guns/spray_receivers.h"

void RegisterGridGuns(engine::Registry& r) {
  // Neither base has an include of its own here; both arrive through the headers of the guns and
  // arrows that derive from them.
  r.Add<RangedWallController, Bullet>();
  r.Add<CrossBowController, CrossbowController2, CrossbowArrow, CrossbowArrow2, CrossbowArrow3>();
  r.Add<MachineGunController, MachineGunController2, MachineBullet>();
  r.Add<LazerGun, lazerBeam, LazerGun2, BlasterBullet>();
  r.Add<BlackHoldGun, BlackHoleBall, BlackholdBallCenter, ElectricGun, ElectricBall>();
  r.Add<FlameThrowner, AxitGun>();
  r.Add<FamePatical, FlameThrowerPartical, FlameThrower, TrigerFlame, AcidParticle, BiohazarParticle>();
  r.Add<DragonToyontroller, DragonToy, DragonHeadController, DragonTinyController, DragonTiny>();
}
