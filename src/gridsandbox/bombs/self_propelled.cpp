/*
 * Steers a body along a random path that is worked out in advance, then lets it coast and blast.
 * Wander visits the points in turn and hands over to Coast, which derived kinds can also run on
 * its own. Both need the body that OnWake looks up.
 */
#include "gridsandbox/bombs/self_propelled.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/game_manager.h"
#include "weapons/wandering_path.h"

using namespace engine;

namespace grid {

void SelfPropelled::Describe(Class<SelfPropelled>& c) {
  c.Base<Explosive>()
      .Field("resolution", &SelfPropelled::resolution, Within{1, 1000})
      .Field("totalPoint", &SelfPropelled::totalPoint, Within{1, 64})
      .Field("XRange", &SelfPropelled::XRange)
      .Field("YRange", &SelfPropelled::YRange)
      .Field("minDisTance", &SelfPropelled::minDisTance)
      .Field("maxDistance", &SelfPropelled::maxDistance)
      .Field("speed", &SelfPropelled::speed)
      .Operation("MoveAndRotate", &SelfPropelled::MoveAndRotate);
}

void SelfPropelled::OnWake() { rb = Get<RigidBody>(); }

Routine SelfPropelled::Wander() {
  constexpr float kCoastSeconds = 2;
  const weapons::WanderArea area{XRange, YRange, minDisTance, maxDistance};
  const std::vector<Vec2> movePoints = weapons::WanderingPath(Position(), totalPoint, resolution, area);
  for (const Vec2 point : movePoints) {
    // A point equal to the present position has no direction, so the old angle is kept.
    if (const Vec2 way = point - Position(); !way.IsZero()) object().SetAngle(way.Angle());
    rb->MovePosition(point);
    float waited = 0;
    // Testing after the wait gives each point at least one frame. At 0.05 seconds a point and 0.02
    // seconds a frame, it waits three frames. Editing holds the loop here, so the path goes no
    // further until play returns.
    do {
      co_await NextFrame();
      waited += FrameTime();
    } while (waited < SecondsPerPoint() || GameManager::IsEditing());
  }
  co_await AfterStep();  // The last move would cancel the velocity.
  co_await Coast(kCoastSeconds);
}

Routine SelfPropelled::Coast(float seconds) {
  rb->SetVelocity(object().Right() * speed);
  co_await Seconds(seconds);
  DoExplosive();
}

}  // namespace grid
