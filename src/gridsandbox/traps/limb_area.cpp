/*
 * Lists limb colliders as they enter and leave. Ones destroyed inside are purged when a listed one
 * leaves, and until then Colliders and Count pass over them.
 */
#include "gridsandbox/traps/limb_area.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"

using namespace engine;

namespace grid {

void LimbArea::Enter(Collider& collider) {
  if (collider.Get<BodyPath>()) inside_.emplace_back(&collider);
}

bool LimbArea::Leave(Collider& collider) {
  const auto listed = std::ranges::find(inside_, &collider, &Ref<Collider>::get);
  // A collider that was never listed must not report the area as just emptied.
  if (listed == inside_.end()) return false;
  inside_.erase(listed);
  EraseGone(inside_);
  return inside_.empty();
}

std::vector<Ref<Collider>> LimbArea::Colliders() const {
  std::vector<Ref<Collider>> present = inside_;
  std::erase_if(present, [](const Ref<Collider>& collider) { return !collider || collider->IsDoomed(); });
  return present;
}

int LimbArea::Count() const { return static_cast<int>(Colliders().size()); }

}  // namespace grid
