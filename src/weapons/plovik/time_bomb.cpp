/*
 * Lights the fuse on the first activation only, and starts the animation with it. Blast is left
 * alone, so a chain does not wait for the clock.
 */
#include "weapons/plovik/time_bomb.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace Plovik {

void TimeBomb::Describe(engine::Class<TimeBomb>& c) { c.Base<Grenade>().Field("animator", &TimeBomb::animator); }

void TimeBomb::ExplosivesActive() {
  if (std::exchange(isActive, true)) return;
  if (animator) animator->SetEnabled(true);
  LightFuse();
}

}  // namespace Plovik
