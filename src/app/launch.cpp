#include "app/launch.h"

#include "app/game_classes.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace app {

std::filesystem::path ContentFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "content"; }

void Launch([[maybe_unused]] const std::filesystem::path& configFile) {
  RegisterGameClasses(engine::Classes());
  // PENDING(shell): start the services
}

void SkipToScene(int index) {
  // PENDING(shell): put the loader, the start-up card and the prompts out of the way
  engine::LoadSceneNow(index);
}

}  // namespace app
