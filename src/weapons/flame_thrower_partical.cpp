/*
 * Turns the impacts of a particle hit into a push and heat for a limb, one of each per impact, and
 * then hits a creature and lights the object once for the whole hit.
 */
#include "weapons/flame_thrower_partical.h"

#include "body/limb.h"
#include "creatures/plovik/animal_body.h"
#include "engine/graphics/particle_hit.h"
#include "engine/physics/rigid_body.h"
#include "weapons/fire_active_object.h"

namespace weapons {

constexpr float kPushPerSpeed = 10;

void FlameThrowerPartical::OnParticleHit(const engine::ParticleHit& hit) {
  const auto rigid = hit.struck->Get<engine::RigidBody>();
  // A limb without a rigid body is neither pushed nor heated.
  if (const auto limb = hit.struck->Get<body::Limb>(); limb && rigid) {
    for (const engine::ParticleImpact& impact : hit.impacts) {
      rigid->AddForceAt(impact.velocity * kPushPerSpeed, impact.point);
      limb->AffectHot();
    }
  }
  Plovik::HitCreature(*hit.struck, hit.struck->Position(), engine::kUp, 0);
  if (const auto flammable = hit.struck->Get<IFireActiveObject>()) flammable->Active();
}

}  // namespace weapons
