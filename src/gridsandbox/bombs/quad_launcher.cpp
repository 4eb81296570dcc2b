/*
 * Drives a launcher that fires a single salvo. UpdateControlelr moves it as a ground vehicle,
 * counts the time and calls Attack once there is a target and the delay has passed. Attack starts
 * Salvo the first time, and Salvo reports the launcher as spent through OnRunOutOfEnergy.
 */
#include "gridsandbox/bombs/quad_launcher.h"

#include "body/grid/body_path.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/effect_sound.h"

using namespace engine;

void QuadLauncher::Describe(Class<QuadLauncher>& c) {
  c.Base<GroundVehicle>()
      .Field("Bullet", &QuadLauncher::Bullet)
      .Field("BulletVisual", &QuadLauncher::BulletVisual)
      .Field("TimeDeLayShoot", &QuadLauncher::TimeDeLayShoot)
      .Field("Force", &QuadLauncher::Force)
      .Field("duation", &QuadLauncher::duation)
      .Field("bulletTotal", &QuadLauncher::bulletTotal, Within{0, 64})
      .Field("shotPoint", &QuadLauncher::shotPoint)
      .Field("shotSound", &QuadLauncher::shotSound);
}

void QuadLauncher::UpdateControlelr() {
  GroundVehicle::UpdateControlelr();
  _timer += FrameTime();
  if (!currentTarget) return;
  // Within kOverhead sideways it keeps its facing, so a limb above does not make it flip to and
  // fro.
  if (ToTarget().Length() <= static_cast<float>(attackRange) && std::abs(ToTarget().x) > kOverhead) {
    grid::Face(object(), GetMoveDiretion());
  }
  if (_timer > TimeDeLayShoot) Attack(currentTarget->Position() - shotPoint->Position());
}

void QuadLauncher::Attack(Vec2 way) {
  if (!std::exchange(_isShoot, true)) Run(Salvo(way));
}

Routine QuadLauncher::Salvo(Vec2 way) {
  const Vec2 muzzle = shotPoint->Position();
  for (int shell = 1; shell <= bulletTotal; ++shell) {
    while (!isRunning) co_await NextFrame();  // The edit phase would drop the push.
    // Direction and muzzle were taken when the salvo began, so later shells ignore any movement
    // since. The way is not normalized: 6 units at a Force of 100 push with 600.
    Instantiate(Bullet, muzzle, way.Angle())->Get<RigidBody>()->AddForce(way * Force);
    if (shell == bulletTotal) BulletVisual->SetActive(false);
    grid::PlayEffectSound(shotSound);
    co_await Seconds(duation);
  }
  // With a bulletTotal of 0 this comes at once; otherwise one more duation passes after the last
  // shell.
  OnRunOutOfEnergy.Invoke();
}
