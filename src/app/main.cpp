/*
 * Turns the command line into runtime options, then builds the runtime, window and audio, loads
 * the first scene and hands control to the window's loop. Options left out keep the values they
 * were given before parsing. What is thrown during play ends in one handler, which prints the
 * message and yields exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/launch.h"
#include "app/size_option.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/typeface.h"
#include "engine/per_run.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace {

// Takes the options by value, so the folders filled in here stay local. The locals are destroyed
// in reverse order: audio, then window, then runtime.
void Play(engine::RuntimeOptions options, const std::filesystem::path& configFile) {
  options.contentFolder = app::ContentFolder();
  if (options.dataFolder.empty()) options.dataFolder = engine::UserDataFolder();
  engine::Runtime runtime(options);
  engine::Window window("Tumbleyard", "dummy/head");
  // Set up before the first scene, so that without a font that can be used the launch stops here, naming the fonts.
  engine::PerRun<engine::Typeface>();
  const engine::AudioDevice audio(options.contentFolder.parent_path() / "sounds");
  app::Launch(configFile);
  engine::LoadFirstScene(0);
  window.Run(runtime);
}

}  // namespace

int main(int argc, char** argv) {
  engine::RuntimeOptions options{.seed = std::random_device()()};
  std::filesystem::path configFile;
  CLI::App commandLine("Tumbleyard, a ragdoll physics sandbox.");
  commandLine.add_option("--data", options.dataFolder, "Folder for saves (default: the user's data folder)");
  commandLine.add_option("--config", configFile, "The services' settings");
  commandLine.add_option("--seed", options.seed, "Seed of all randomness (default: a new one)");
  app::AddSizeOption(commandLine, options.screenSize);
  // Returns from main by itself on a bad option or a request for help, so nothing below runs then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Play(options, configFile);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
