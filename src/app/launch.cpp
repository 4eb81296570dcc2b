/*
 * Prepares a fresh runtime for the game and offers a direct jump to a scene.
 */
#include "app/launch.h"

#include "app/game_classes.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "services/services.h"
#include "shell/skip_start_up.h"

namespace app {

// Follows the running program's own link, so the working directory does not matter. Throws when
// the path cannot be resolved.
std::filesystem::path ContentFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "content"; }

void Launch(const std::filesystem::path& configFile) {
  RegisterGameClasses(engine::Classes());
  // An empty path leaves the services' present settings untouched.
  if (!configFile.empty()) services::Get().settings = services::Settings::ReadFile(configFile);
}

void SkipToScene(int index) {
  shell::SkipStartUp();
  engine::LoadSceneNow(index);
}

}  // namespace app
