/*
 * Weights a force by distance and applies it to the bodies whose colliders overlap a circle.
 */
#include "machines/radial_force.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace machines {

float RadialFalloff(float distance, float radius) { return InverseLerp(radius, 0, distance); }

void PullToward(Vec2 center, float radius, float force, LayerMask layers) {
  for (const Ref<Collider>& collider : OverlapCircleAll(center, radius, layers)) {
    const Ref<RigidBody> body = collider->Get<RigidBody>();
    if (!body) continue;
    const Vec2 toward = center - collider->Position();
    // With a radius of 4 and a distance of 1 the falloff is 0.75, so a force of 100 pulls with 75.
    body->AddForce(toward.Normalized() * force * RadialFalloff(toward.Length(), radius));
  }
}

}  // namespace machines
