/*
 * Flies a path worked out in advance, point by point, then coasts on a plain velocity and blows up
 * when the coasting time ends. It all runs in one routine that SetUp starts; a contact can set off
 * the blast sooner.
 */
#include "weapons/kelmar/rocket_bullet3.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "weapons/wandering_path.h"

using namespace engine;

namespace Kelmar {

constexpr float kSecondsPerPoint = 0.01F;
constexpr float kCoastSeconds = 2;

void RocketBullet3::Describe(Class<RocketBullet3>& c) {
  c.Base<RayFan>()
      .Field("resolution", &RocketBullet3::resolution, Within{1, 1000})
      .Field("totalPoint", &RocketBullet3::totalPoint, Within{1, 64})
      .Field("speed", &RocketBullet3::speed);
}

void RocketBullet3::SetUp() { Run(Fly(weapons::WanderingPath(Position(), totalPoint, resolution))); }

Routine RocketBullet3::Fly(std::vector<Vec2> movePoints) {
  const auto rb = Get<RigidBody>();
  for (const Vec2 point : movePoints) {
    // A point at the present position gives no direction, so the last angle is kept.
    if (const Vec2 way = point - Position(); !way.IsZero()) object().SetAngle(way.Angle());
    rb->MovePosition(point);
    co_await Seconds(kSecondsPerPoint);
  }
  co_await AfterStep();  // The last move would cancel the velocity.
  // The coast follows the angle left by the last move.
  rb->SetVelocity(object().Right() * speed);
  co_await Seconds(kCoastSeconds);
  ExplosivesActive();
}

}  // namespace Kelmar
