/*
 * Turns particle hits into effects on limbs. `PushSprayedLimb` filters out whatever is not a limb
 * with a body, pushes the limb, and returns it to the receiver, which adds its own effect.
 */
#include "gridsandbox/guns/spray_receivers.h"

#include "body/grid/body_path.h"
#include "engine/graphics/particle_hit.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_controller.h"

using namespace engine;

Ref<BodyPath> grid::PushSprayedLimb(const ParticleHit& hit) {
  const auto limb = hit.struck ? hit.struck->Get<BodyPath>() : nullptr;
  const auto body = limb ? limb->Get<RigidBody>() : nullptr;
  if (!body) return nullptr;
  // The push grows with speed: a particle at 3 units per second gives 30.
  for (const ParticleImpact& impact : hit.impacts) body->AddForceAt(impact.velocity * kSprayPush, impact.point);
  return limb;
}

void AcidParticle::Describe(Class<AcidParticle>& c) { c.Field("controller", &AcidParticle::controller); }

void AcidParticle::OnStart() { controller = GetInParents<ItemController>(); }

void AcidParticle::OnParticleHit(const ParticleHit& hit) {
  const auto limb = grid::PushSprayedLimb(hit);
  if (!limb) return;
  for (const ParticleImpact& impact : hit.impacts) {
    limb->AcidAttack(impact.point);
    // An emitter outside any item still dissolves limbs, but has no damage range or level to hurt
    // them with.
    if (!controller) continue;
    limb->currentState->AttackToBody(controller->GetRandomDamageInRange(), impact.point, controller->level);
  }
}

void BiohazarParticle::OnParticleHit(const ParticleHit& hit) {
  // Runs once for each report, however many impacts it holds.
  if (const auto limb = grid::PushSprayedLimb(hit)) limb->TransformingUp();
}
