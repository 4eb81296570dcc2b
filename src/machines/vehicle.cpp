#include "machines/vehicle.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace machines {

void Vehicle::OnWake() {
  const auto parts = GetAllInTree<engine::Collider>();
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = 0; j < i; ++j) engine::IgnoreCollision(*parts[i], *parts[j]);
  }
}

}  // namespace machines
