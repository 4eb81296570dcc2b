/*
 * Leaves a fire effect for 4 seconds where the bomb ends, then ends it as a plain explosive.
 */
#include "gridsandbox/bombs/petrol_bomb.h"

#include "engine/scene/describe.h"

void PetrolBomb::Describe(engine::Class<PetrolBomb>& c) {
  c.Base<Explosive>().Field("FireLastFX", &PetrolBomb::FireLastFX);
}

void PetrolBomb::DestroyOject() {
  constexpr float kFireSeconds = 4;
  SpawnEffect(FireLastFX, kFireSeconds);
  Explosive::DestroyOject();
}
