/*
 * Takes a rocket from rest to flight. Activation runs Ignite, which raises scale from 0 to about 1
 * while flame and exhaust grow with it, and then sets isFlighting. Until that flag is set OnFrame
 * leaves the velocity alone and knocks do not set the rocket off.
 */
#include "weapons/plovik/missle.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/areas.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

void Missle::Describe(Class<Missle>& c) {
  c.Base<Explosives>()
      .Field("rb", &Missle::rb)
      .Field("pushForce", &Missle::pushForce)
      .Field("efector2D", &Missle::efector2D)
      .Field("effect", &Missle::effect)
      .Field("flightSound", &Missle::flightSound);
}

void Missle::OnStart() {
  Explosives::OnStart();
  effect->SetActive(isActive);
}

void Missle::ExplosivesActive() {
  // The exchange returns the old value, so a second activation cannot start a second Ignite.
  if (!std::exchange(isActive, true)) Run(Ignite());
}

Routine Missle::Ignite() {
  effect->SetActive(true);
  efector2D->object().SetActive(true);
  if (flightSound) flightSound->Play();
  // Read before the loop, which overwrites the magnitude in its first pass.
  const float fullExhaust = efector2D->magnitude;
  while (scale < 1) {
    scale += FrameTime();
    effect->SetLocalScale(Vec2{1, 1} * Clamp01(scale));
    efector2D->magnitude = fullExhaust * Clamp01(scale);
    co_await EndOfFrame();
  }
  isFlighting = true;
}

void Missle::OnFrame() {
  if (isFlighting) rb->SetVelocity(object().Facing() * pushForce * scale * FrameTime());
}

void Missle::OnContactBegin(const Contact& /*contact*/) {
  if (isFlighting) Blast();
}

}  // namespace Plovik
