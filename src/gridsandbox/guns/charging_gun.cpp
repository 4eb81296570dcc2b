/*
 * Shows a glow at the muzzle, waits, then launches the ball, has the derived gun set its damage
 * through `Arm`, and plays the sound.
 */
#include "gridsandbox/guns/charging_gun.h"

#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"

using namespace engine;

namespace grid {

void ChargingGun::Describe(Class<ChargingGun>& c) {
  c.Base<RangedWallController>()
      .Field("bullet", &ChargingGun::bullet)
      .Field("shotPoint", &ChargingGun::shotPoint)
      .Field("shotSound", &ChargingGun::shotSound)
      .Field("shotForce", &ChargingGun::shotForce);
}

Routine ChargingGun::ChargeAndFire(Template glow, float seconds) {
  // The glow lasts exactly as long as the wait; without one, the shot still follows.
  if (const auto charge = InstantiateUnder(glow, shotPoint)) charge->Destroy(seconds);
  co_await Seconds(seconds);
  Arm(*Launch(bullet, *shotPoint, shotForce));
  PlayEffectSound(shotSound);
}

}  // namespace grid
