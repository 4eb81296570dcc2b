#pragma once

namespace engine {

class Registry;

/// Adds the engine's own components.
void RegisterEngineClasses(Registry& registry);

}  // namespace engine
