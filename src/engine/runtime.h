#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/clock.h"
#include "engine/math.h"

namespace engine {

struct RuntimeOptions {
  std::filesystem::path contentFolder;
  /// Where saves are kept.
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
  /// Stands in for today's date.
  std::optional<Date> date;
};

/// One run of the game. The engine's free functions act on it, so only one exists at a time.
/// It starts with the engine's classes registered and no scene.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  /// Destroys every object, then everything made by `PerRun`.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Runs one frame, calling `draw` at the point where the picture is due.
  void RunFrame(const std::function<void()>& draw = {});
};

const RuntimeOptions& Options();

/// The screen in pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);

/// Calls `OnAppPause` on every running component, with `PauseCause::kFocus`, when the state changes.
void SetAppPaused(bool paused);

/// Asks the main loop to end after this frame.
void Quit();
bool QuitRequested();

}  // namespace engine
