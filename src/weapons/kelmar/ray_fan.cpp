/*
 * Gathers what a ring of rays meets, then hurts and pushes the limbs, and last breaks the props.
 * The rays are cast before anything is harmed, so both passes read one list of hits. BeginBlast
 * can refuse, and then the chain, the fan and Burst are all skipped.
 */
#include "weapons/kelmar/ray_fan.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace Kelmar {

void RayFan::ExplosivesActive() {
  if (!BeginBlast()) return;
  Explosives::ExplosivesActive();
  CastFan(hitLayer);
  Burst();
}

void RayFan::CastFan(LayerMask layers) {
  // The rays start at its own position, where this collider could be the first thing they meet.
  if (const auto own = Get<Collider>()) own->Remove();
  std::vector<RayHit> hits;
  for (int i = 0; i < maxRayCount; ++i) {
    // With 36 rays, ray 9 points at 90 degrees and the last at 350, so none doubles the first.
    const Vec2 direction = Vec2::FromAngle(360.0F / static_cast<float>(maxRayCount) * static_cast<float>(i));
    if (const auto hit = Raycast(Position(), direction, maxRange, QueryFilter::Solid(layers))) hits.push_back(*hit);
  }
  const auto pushOf = [this](const RayHit& hit) { return -hit.normal * FalloffAt(hit.point) * force; };

  // A limb met by several rays takes a hit and a push from each.
  for (const RayHit& hit : hits) {
    const auto limb = hit.collider->Get<body::Limb>();
    if (!limb) continue;
    limb->TakeHit(this, body::BlastHit{FalloffAt(hit.point), hit.point});
    if (const auto rigid = limb->Get<RigidBody>()) rigid->AddForceAt(pushOf(hit), hit.point);
  }

  int taken = 0;
  for (const RayHit& hit : hits) {
    const auto breakable = hit.collider->Get<body::Breakable>();
    if (!breakable || taken++ > totalTargetCount) continue;
    const RayHit& first =
        *std::ranges::find(hits, hit.collider.get(), [](const RayHit& h) { return h.collider.get(); });
    breakable->ExploisionToBody(first.point, pushOf(first));
  }
}

void RPGBullet::OnTriggerBegin(Collider& other) {
  if (IsOnHitLayer(other)) ExplosivesActive();
}

}  // namespace Kelmar
