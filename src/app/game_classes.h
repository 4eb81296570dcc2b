#pragma once

namespace engine {
class Registry;
}

namespace app {

/// Adds every component of the game.
void RegisterGameClasses(engine::Registry& registry);

}  // namespace app
