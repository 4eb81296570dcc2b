/*
 * Finds limbs through the colliders in a circle, and picks a single one by preferring the living.
 */
#include "gridsandbox/limb_search.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/random.h"
#include "fighters/grid/ragdoll_controller.h"

using namespace engine;

// Works collider by collider, so a limb with two colliders in the circle is listed twice, which
// also doubles its chance in the random pick of LivingLimbFirst.
std::vector<Ref<BodyPath>> grid::LimbsInCircle(Vec2 center, float radius) {
  std::vector<Ref<BodyPath>> limbs;
  for (const Ref<Collider>& collider : OverlapCircleAll(center, radius)) {
    if (const Ref<BodyPath> limb = collider->Get<BodyPath>()) limbs.push_back(limb);
  }
  return limbs;
}

engine::Ref<BodyPath> grid::LivingLimbFirst(engine::Vec2 center, float radius) {
  const std::vector<engine::Ref<BodyPath>> limbs = LimbsInCircle(center, radius);
  for (const auto& limb : limbs) {
    if (limb->m_controller && limb->m_controller->isalive) return limb;
  }
  return limbs.empty() ? nullptr : engine::RandomEntry(limbs);
}
