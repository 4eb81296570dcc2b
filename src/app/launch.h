#pragma once

#include <filesystem>

namespace app {

/// The content folder: the one named "content" beside the running program.
std::filesystem::path ContentFolder();

/// Readies a new `engine::Runtime` for the game: its classes, and the services as `configFile` (or none) sets them up.
/// No scene is loaded yet. Throws `engine::DataError` for a settings file that cannot be used.
void Launch(const std::filesystem::path& configFile);

/// Goes straight to a scene, past loading screens, advertisements and prompts. Only between frames.
void SkipToScene(int index);

}  // namespace app
