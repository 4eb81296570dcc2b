/*
 * Creates a copy of `ragdollPrefap` at height 0 and a random whole x from -3 to 2, the upper bound
 * being excluded.
 */
#include "fighters/add_ragdoll.h"

#include "engine/random.h"
#include "engine/scene/describe.h"

namespace fighters {

void AddRagdoll::Describe(engine::Class<AddRagdoll>& c) {
  c.Field("ragdollPrefap", &AddRagdoll::ragdollPrefap).Operation("Spwawn", &AddRagdoll::Spwawn);
}

void AddRagdoll::Spwawn() {
  constexpr int kSpread = 3;
  engine::Instantiate(ragdollPrefap, {engine::RandomInt(-kSpread, kSpread), 0});
}

}  // namespace fighters
