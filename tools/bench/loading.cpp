/*
 * Times the start of the program and the loading of its scenes. `Launch` runs this same program
 * again with a flag; in that child process `RunAsLaunchProbe` knows the flag, draws one frame and
 * returns true, while the parent times the child's whole life. `SceneLoading` stays in this
 * process and gives each scene a new Stage, to find the slowest.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/launch.h"
#include "bench/scenarios.h"
#include "bench/stage.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace bench {
namespace {

constexpr std::string_view kFirstFrameFlag = "--probe-first-frame";
constexpr std::string_view kBlankFrameFlag = "--probe-blank-frame";
constexpr double kLongestLaunch = 1000;
constexpr double kLongestLoad = 500;

/// From the start of a new process, with its libraries still to be loaded, to its end.
double TimeProbe(std::string_view flag) {
  // On Linux this path leads to the running program itself. The copies are needed because
  // `posix_spawn` takes pointers to writable characters.
  std::string program = "/proc/self/exe";
  std::string argument(flag);
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  // Stays -1 if the process cannot be started, so the check below fails then too, as it does for a
  // probe that exits with an error.
  int status = -1;
  const double time = Milliseconds([&] {
    pid_t probe = 0;
    if (posix_spawn(&probe, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(probe, &status, 0);
  });
  Require(status == 0, "a new process draws its first frame");
  return time;
}

}  // namespace

bool RunAsLaunchProbe(std::string_view argument) {
  if (argument != kFirstFrameFlag && argument != kBlankFrameFlag) return false;
  const bool blank = argument == kBlankFrameFlag;
  // Must be set before the audio device opens; SDL then plays into nothing and the probe needs no
  // sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  harness::Game game({.firstScene = blank ? std::nullopt : std::optional<int>(kStart), .echoLog = false});
  const AudioDevice audio(app::ContentFolder().parent_path() / "sounds");
  game.RunFrames(1);
  DrawFrameUnseen();
  // One comparison covers both probes: the blank one must have no objects and the other at least
  // one.
  Require(game.Errors().empty() && (ObjectCount() == 0) == blank, "the game starts");
  return true;
}

Row Launch() {
  const double blank = TimeProbe(kBlankFrameFlag);
  const double launch = TimeProbe(kFirstFrameFlag);
  return {"Launch to the first frame (and exit)", fmt::format("{:.0f} ms", launch),
          fmt::format("{:.0f} ms with no scene", blank), fmt::format("under {} ms", kLongestLaunch),
          launch < kLongestLaunch};
}

Row SceneLoading() {
  double slowest = 0;
  double slowestAgain = 0;
  std::string name;
  for (const Scene scene : kEveryScene) {
    Stage stage(kStart);  // A new run, which has read nothing but the start screen.
    DrawFrameUnseen();
    const auto load = [&] {
      stage.Load(scene);
      DrawFrameUnseen();
    };
    const double first = Milliseconds(load);
    Require(ActiveSceneIndex() == scene, "every scene loads");
    stage.RequireNoErrors();
    // Only a new slowest scene is loaded again, in the same Stage, so both figures in the row
    // belong to one scene, and the second shows what is saved once its data has been read.
    if (first <= slowest) continue;
    slowest = first;
    slowestAgain = Milliseconds(load);
    name = ActiveSceneName();
  }
  return {fmt::format("Loading the slowest scene (`{}`), with its first picture", name),
          fmt::format("{:.0f} ms", slowest), fmt::format("{:.0f} ms the second time", slowestAgain),
          fmt::format("under {} ms", kLongestLoad), slowest < kLongestLoad};
}

}  // namespace bench
