#include "engine/engine_classes.h"

#include "engine/scene/registry.h"

namespace engine {

void RegisterEngineClasses([[maybe_unused]] Registry& registry) {
  // PENDING(physics): register

  // PENDING(graphics): register

  // PENDING(effects): register

  // PENDING(interface): register
}

}  // namespace engine
