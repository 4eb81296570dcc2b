/*
 * Turns the particle impacts on a struck object into acid attacks on its limb, and also reports
 * the hit to creatures.
 */
#include "machines/axit_particle.h"

#include "body/limb.h"
#include "creatures/plovik/animal_body.h"
#include "engine/graphics/particle_hit.h"

namespace machines {

void AxitParticle::OnParticleHit(const engine::ParticleHit& hit) {
  const auto limb = hit.struck->Get<body::Limb>();
  // One attack for each impact: three drops in one hit attack three times.
  for (size_t i = 0; limb && i < hit.impacts.size(); ++i) limb->AxitAttack();
  Plovik::HitCreature(*hit.struck, hit.struck->Position(), engine::kUp, 0);
}

}  // namespace machines
