#include "gridsandbox/bombs/rockets.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/tether.h"
#include "weapons/wandering_path.h"

using namespace engine;

namespace {

constexpr float kCoastSeconds = 2;
constexpr float kFireworkSeconds = 0.2F;
constexpr float kCarryForce = 1000;

}  // namespace

void RocketBullet3::Describe(Class<RocketBullet3>& c) {
  c.Base<Explosive>()
      .Field("resolution", &RocketBullet3::resolution)
      .Field("totalPoint", &RocketBullet3::totalPoint)
      .Field("speed", &RocketBullet3::speed);
}

void RocketBullet3::OnWake() { rb = Get<RigidBody>(); }

void RocketBullet3::SetUp() { Run(MoveAndRotate(weapons::WanderingPath(Position(), totalPoint, resolution))); }

Routine RocketBullet3::MoveAndRotate(std::vector<Vec2> movePoints) {
  for (const Vec2 point : movePoints) {
    if (const Vec2 way = point - Position(); !way.IsZero()) object().SetAngle(way.Angle());
    rb->MovePosition(point);
    do {
      co_await NextFrame();
    } while (GameManager::IsEditing());
  }
  co_await AfterStep();  // The last move would cancel the velocity.
  co_await Coast(kCoastSeconds);
}

Routine RocketBullet3::Coast(float seconds) {
  rb->SetVelocity(object().Right() * speed);
  co_await Seconds(seconds);
  DoExplosive();
}

void RocketBullet3::OnTrigger(Collider& other) {
  Object& met = other.object();
  if (met.Layer() == layers::kGridLimb && !join) join = grid::Tether(met, *rb, kCarryForce);
  if (met.Layer() == layers::kHardSurface) DoExplosive();
}

void RocketBullet3::OnDestroy() {
  // A joint left on the limb would keep missiles and traps from ever catching it.
  if (join) join->Remove();
  Explosive::OnDestroy();
}

void FireWorksBullet::SetUp() { Run(Coast(kFireworkSeconds)); }

void FireWorksBullet::DoExplosive() {
  if (!BeginBlast()) return;
  for (const Hit& hit : CastFan()) {
    PostHit(hit, OwnerDamage(), OwnerLevel());
    Post(hit.part, [limb = hit.part] { limb->AffectHot(); });
  }
  PostEnd();
}
