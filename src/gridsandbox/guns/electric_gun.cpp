/*
 * Charges for half a second and launches a ball that shocks the limbs around the point where it
 * strikes. The gun copies its level and one damage roll into the ball, because the ball does the
 * rest alone: it finds the limbs in its radius, electrifies each with the same values, leaves an
 * explosion and goes.
 */
#include "gridsandbox/guns/electric_gun.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/electric_shock.h"
#include "gridsandbox/limb_search.h"

using namespace engine;

void ElectricGun::Describe(Class<ElectricGun>& c) {
  c.Base<ChargingGun>().Field("electricApear", &ElectricGun::electricApear);
}

void ElectricGun::Active() {
  constexpr float kChargeSeconds = 0.5F;
  RangedWallController::Active();
  Run(ChargeAndFire(electricApear, kChargeSeconds));
}

void ElectricGun::Arm(Object& ball) const {
  const auto charge = ball.Get<ElectricBall>();
  charge->damage = GetRandomDamageInRange();
  charge->level = level;
}

void ElectricBall::Describe(Class<ElectricBall>& c) {
  c.Field("radius", &ElectricBall::radius)
      .Field("damage", &ElectricBall::damage)
      .Field("level", &ElectricBall::level)
      .Field("clip", &ElectricBall::clip)
      .Field("electricBodyPrefap", &ElectricBall::electricBodyPrefap)
      .Field("electricExplosion", &ElectricBall::electricExplosion);
}

void ElectricBall::OnTriggerBegin(Collider& other) {
  // Other triggers do not set it off, and a second touch before it is removed must not shock the
  // limbs again.
  if (other.IsTrigger() || IsDoomed()) return;
  for (const auto& limb : grid::LimbsInCircle(Position(), radius)) {
    grid::Electrify(*limb, electricBodyPrefap, damage, level);
    // Played once for each limb, so a ball that reaches none makes no sound here.
    grid::PlayEffectSound(clip);
  }
  Instantiate(electricExplosion, Position());
  object().Destroy();
}
