/*
 * Drives a wheeled vehicle toward its target, aims its arm and attacks at intervals once the
 * target is within moveRange. UpdateControlelr stores the range test in inMoveRange, and OnStep
 * reads it to match the flame and its sound to the vehicle's state.
 */
#include "gridsandbox/vehicles/flame_car.h"

#include "body/grid/body_path.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/joint.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/period.h"

using namespace engine;

void FlameThrowner3::Describe(Class<FlameThrowner3>& c) {
  c.Base<GroundVehicle>()
      .Field("joins", &FlameThrowner3::joins)
      .Field("fireEffect", &FlameThrowner3::fireEffect)
      .Field("armPoint", &FlameThrowner3::armPoint)
      .Field("attackDuration", &FlameThrowner3::attackDuration)
      .Field("motorSpeed", &FlameThrowner3::motorSpeed)
      .Field("moveRange", &FlameThrowner3::moveRange);
}

void FlameThrowner3::UpdateControlelr() {
  GroundVehicle::UpdateControlelr();
  const float side = GetMoveDiretion();
  inMoveRange = currentTarget && ToTarget().Length() <= moveRange;
  // Runs before the check for a target, so that a vehicle whose target is gone brakes instead of
  // rolling on at its last motor speed.
  Drive(inMoveRange ? 0 : side);
  if (!currentTarget) return;
  grid::Face(object(), side);
  // Mirrored, the arm points against its angle.
  armPoint->SetAngle(((currentTarget->Position() - armPoint->Position()) * side).Angle());
  if (inMoveRange && grid::PeriodPassed(deltaAttack, attackDuration)) Active();
}

void FlameThrowner3::Drive(float side) {
  constexpr float kTorque = 100000;
  // Wheels turn clockwise to go right.
  for (const auto& wheel : joins) wheel->SetMotor(-side * motorSpeed, kTorque);
}

void FlameThrowner3::OnStep() {
  const bool burns = isRunning && health > 0 && currentTarget && inMoveRange;
  // Acts only when the state changes; otherwise the effect and the sound would be started anew at
  // each step.
  if (burns == fireEffect->IsEmitting()) return;
  burns ? fireEffect->Play() : fireEffect->Stop();
  if (const auto roar = fireEffect->Get<AudioSource>()) burns ? roar->Play() : roar->Stop();
}
