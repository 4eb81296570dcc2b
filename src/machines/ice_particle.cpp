/*
 * Passes particle strikes on to a struck object that has both a limb and a rigid body, and ignores
 * the rest.
 */
#include "machines/ice_particle.h"

#include "body/limb.h"
#include "engine/graphics/particle_hit.h"
#include "engine/physics/rigid_body.h"

namespace machines {

constexpr float kShovePerSpeed = 10;

void IceParticle::OnParticleHit(const engine::ParticleHit& hit) {
  const auto limb = hit.struck->Get<body::Limb>();
  const auto rigid = hit.struck->Get<engine::RigidBody>();
  if (!limb || !rigid) return;
  // Each impact pushes at its own point, so off-centre hits also turn the limb; a speed of 3 gives
  // a force of 30.
  for (const auto& impact : hit.impacts) rigid->AddForceAt(impact.velocity * kShovePerSpeed, impact.point);
  limb->AffectIce();
}

}  // namespace machines
