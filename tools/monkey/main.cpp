/*
 * Command line front end that plays each chosen scene with a row of seeds and reports what goes
 * wrong. `main` parses the settings and loops over runs and scenes; `PlayOnce` builds a new game
 * for each pair, lets a monkey loose in it and turns a `Fault` into a printed failure. Counts of
 * woken classes add up across all the runs, and a watchdog alarm ends the process when a move
 * hangs. The exit code is 0 when no run failed.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/physics/simulation.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "monkey/monkey.h"

namespace {

/// Real seconds after which a single move counts as a hang.
constexpr unsigned kLongestMove = 120;
/// One seed in this many plays as a newcomer, through the tutorials and with nothing unlocked.
constexpr uint64_t kNewcomerEvery = 5;
// A fixed date, so that a seed does not play differently from one day to the next.
constexpr engine::Date kDate{2025, 6, 1};

// `scene` is overwritten for each run, while `seed` stays that of the first run; the seed in use
// is passed to `PlayOnce` separately.
struct Settings {
  int scene = 0;
  uint64_t seed = 1;
  uint64_t runs = 1;
  float seconds = 60;
  bool trace = false;
  bool listAsleep = false;
  std::filesystem::path shot;
};

/// Instances woken so far, by the names of the classes that can be created.
using WakeCounts = std::map<std::string, int64_t>;

// Runs as a signal handler, possibly in the middle of a print or an allocation, so it keeps to
// `write` and `abort`, which may be called there. The abort ends all remaining runs too.
void ReportHang(int /*signal*/) {
  constexpr std::string_view kMessage = "FAILED: a move does not end\n";
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, kMessage.data(), kMessage.size());
  std::abort();
}

/// True when nothing was found.
bool PlayOnce(const Settings& settings, uint64_t seed, WakeCounts& woken) {
  // Said first, since a crash leaves no chance to.
  fmt::print("tumbleyard-monkey --scene {} --seed {} --seconds {}\n", settings.scene, seed, settings.seconds);
  harness::Game game({.seed = seed, .date = kDate, .echoLog = settings.trace});
  int mostObjects = 0;
  const auto onMove = [&](const std::string& move) {
    // Each call replaces the alarm still pending, so the time counts from the last reported step.
    // A move that reports several steps gets the full time again for each.
    alarm(kLongestMove);
    mostObjects = std::max(mostObjects, engine::ObjectCount());
    if (!settings.trace) return;
    fmt::print("{:8.2f} scene {} poses {:016x} {}\n", engine::UnscaledNow(), engine::ActiveSceneIndex(),
               engine::PoseHash(), move);
  };

  bool sound = true;
  try {
    // The monkey is a temporary: it is gone, and its inspector no longer observes the game, before
    // a handler below runs or the game closes.
    monkey::Monkey(
        game, {.scene = settings.scene, .seed = seed, .ownsEverything = seed % kNewcomerEvery != 0, .onMove = onMove})
        .Play(settings.seconds);
  } catch (const monkey::Fault& fault) {
    // Just a `Fault` is handled here. Any other exception leaves through `main`, which gives up
    // the runs that remain.
    sound = false;
    fmt::print("FAILED after {:.1f} s: {}\n", engine::UnscaledNow(), fault.what());
    // The picture has to be taken before `Close` ends the run.
    if (!settings.shot.empty()) game.Shot(settings.shot);
  }
  const int64_t layBacks = engine::LayBackCount();
  for (const engine::ClassInfo& type : engine::Classes().All()) {
    // Adding 0 still creates the entry, which is how a class that never woke gets into the list
    // that `--asleep` prints.
    if (type.create != nullptr) woken[type.name] += type.woken;
  }
  game.Close();
  // The failure has been printed already, so errors from the teardown are not reported on top of
  // it.
  if (!sound) return false;
  if (!game.Errors().empty()) {
    fmt::print("FAILED while closing: {}\n", game.Errors().front());
    return false;
  }
  fmt::print("passed, with up to {} objects and {} lay-backs from the walls\n", mostObjects, layBacks);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  // Scenes given on the command line replace these defaults rather than adding to them.
  std::vector<int> scenes{1, 2, 3};
  CLI::App app("Plays Tumbleyard at random and looks for faults. Each run first prints the command that repeats it.");
  app.add_option("--scene", scenes, "Indices of the scenes to play (default: the three sandboxes)");
  app.add_option("--seed", settings.seed, "Seed of the first run; multiples of 5 start with nothing unlocked");
  app.add_option("--runs", settings.runs, "Runs for each scene, with the seeds that follow");
  app.add_option("--seconds", settings.seconds, "Game time of each run")->check(CLI::PositiveNumber);
  app.add_flag("--trace", settings.trace, "Print every move and the game's log");
  app.add_flag("--asleep", settings.listAsleep, "List the classes that never woke in any run");
  app.add_option("--shot", settings.shot, "PNG file for a picture of the moment of a failure");
  CLI11_PARSE(app, argc, argv);

  // Line buffering also when the output is a pipe or a file; otherwise the command printed at the
  // start of a run could be lost in a crash.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::signal(SIGALRM, ReportHang);
  WakeCounts woken;
  int failures = 0;
  try {
    for (uint64_t run = 0; run < settings.runs; ++run) {
      for (const int scene : scenes) {
        settings.scene = scene;
        // All scenes of one round share a seed. With `--seed 4 --runs 3` the seeds are 4, 5 and 6,
        // and 5 plays as the newcomer, since 5 % 5 is 0.
        failures += PlayOnce(settings, settings.seed + run, woken) ? 0 : 1;
      }
    }
  } catch (const std::exception& error) {
    fmt::print("FAILED: {}\n", error.what());
    return 1;
  }
  for (const auto& [name, count] : woken) {
    if (settings.listAsleep && count == 0) fmt::print("never woke: {}\n", name);
  }
  return failures == 0 ? 0 : 1;
}
