#include "gridsandbox/limb_search.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

using namespace engine;

std::vector<Ref<BodyPath>> grid::LimbsInCircle(Vec2 center, float radius) {
  std::vector<Ref<BodyPath>> limbs;
  for (const Ref<Collider>& collider : OverlapCircleAll(center, radius)) {
    if (const Ref<BodyPath> limb = collider->Get<BodyPath>()) limbs.push_back(limb);
  }
  return limbs;
}
