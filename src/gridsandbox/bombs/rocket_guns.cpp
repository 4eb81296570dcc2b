/*
 * Turns a wall gun's shot into one or several armed rockets. Both guns let the base class handle
 * the shot first and then call FireRocket, which flashes, launches, arms and sounds. One gun does
 * so at once, the other in a routine spread over time.
 */
#include "gridsandbox/bombs/rocket_guns.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/explosive.h"

using namespace engine;

namespace grid {

void RocketGun::Describe(Class<RocketGun>& c) {
  c.Base<RangedWallController>()
      .Field("bullet", &RocketGun::bullet)
      .Field("shotSound", &RocketGun::shotSound)
      .Field("shotForce", &RocketGun::shotForce);
}

void RocketGun::FireRocket(const Object& from, ParticleEmitter* flash) {
  if (flash != nullptr) flash->Play();
  // Arming happens in the same statement as the launch, so each rocket gets its own damage draw
  // and has this gun as its owner.
  Launch(bullet, from, shotForce)->Get<Explosive>()->Setup(GetRandomDamageInRange(), this);
  PlayEffectSound(shotSound);
}

}  // namespace grid

void RocketController::Describe(Class<RocketController>& c) {
  c.Base<RocketGun>().Field("shotPoint", &RocketController::shotPoint).Field("muzzle", &RocketController::muzzle);
}

void RocketController::Active() {
  RocketGun::Active();
  FireRocket(*shotPoint, muzzle);
}

void RocketController2::Describe(Class<RocketController2>& c) {
  c.Base<RocketGun>().Field("shotPoints", &RocketController2::shotPoints).Field("muzzles", &RocketController2::muzzles);
}

void RocketController2::Active() {
  RocketGun::Active();
  Run(Volley());
}

Routine RocketController2::Volley() {
  constexpr float kSecondsApart = 0.2F;
  // Walks a copy, since the routine sleeps between rockets and the member could change meanwhile.
  // Three tubes fire at about 0, 0.2 and 0.4 seconds.
  for (const auto& tube : std::vector(shotPoints)) {
    FireRocket(*tube, muzzles);
    co_await Seconds(kSecondsApart);
  }
}
