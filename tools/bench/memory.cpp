/*
 * Checks memory in two ways: the peak of the whole process, read from the kernel, and the growth
 * of the malloc heap between two equal states. Every scenario drives a `Stage` through scenes or
 * play and draws a frame now and then, as `Wait` alone makes no picture. The growth scenarios
 * first do some rounds of the same work, so that what is made once and kept is already in the
 * first reading.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <fstream>

#include "bench/scenarios.h"
#include "bench/stage.h"
#include "creatures/titans/titan.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "fighters/ragdoll.h"
#include "weapons/explosives.h"

using namespace engine;

namespace bench {
namespace {

constexpr double kMostMegabytes = 200;
/// Lists keep the capacity of their fullest moment, so two equal states differ by a little.
constexpr double kLeewayMegabytes = 1;

/// The most that the process has had in memory so far.
double PeakMegabytes() {
  // The kernel counts in units of 1024 bytes, the result in millions of bytes: 200000 kB gives
  // 204.8.
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes * 1024 / 1e6;
  }
  throw std::runtime_error("the system does not tell the memory in use");
}

double AllocatedMegabytes() {
  // `uordblks` leaves out the large blocks that malloc maps on their own, so `hblkhd` is added.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Plays with a picture each second, which is enough to make every texture that lasts.
void PlayAndGlance(Stage& stage, int seconds) {
  for (int second = 0; second < seconds; ++second) {
    stage.Wait(1);
    DrawFrameUnseen();
  }
}

/// One minute in the Plovik sandbox: a fight, a fire and a chain of bombs. Then all that is left is erased.
void PlayMinute(Stage& stage) {
  // Marks the border between the scene's own objects and those of this minute: the roots with this
  // id or a higher one go at the end, the mark included.
  const int lastFixture = Object::Create("Mark")->Id();
  const Stage::Ragdolls fighters = stage.AddRagdolls();
  stage.StartFight(fighters);
  PlayAndGlance(stage, 20);
  const Stage::Ragdolls victims = stage.AddRagdolls();
  Stage::SetAlight(victims);
  Require(Stage::AreAllBurning(victims), "every limb catches fire");
  const Stage::Bombs bombs = stage.LayBombs();
  // Only the first bomb is set off by hand; the rest depend on the chain.
  bombs.front()->ExplosivesActive();
  PlayAndGlance(stage, 15);
  // A `Ref` to a destroyed object compares equal to null, so this holds once the bomb is gone.
  Require(bombs.front() == nullptr, "the bombs go off");
  for (Object* root : SceneRoots()) {
    if (root->Id() >= lastFixture) root->Destroy();
  }
  stage.Wait(25);
  DrawFrameUnseen();
}

// Shrinking meets the target too: from 80.0 to 80.6 gives "+0.60 MB" and passes, as does any
// negative difference.
Row GrowthRow(std::string work, double before, double after) {
  return {std::move(work), fmt::format("{:+.2f} MB", after - before), fmt::format("{:.1f} MB allocated before", before),
          fmt::format("none (within {} MB)", kLeewayMegabytes), after - before < kLeewayMegabytes};
}

}  // namespace

Row PeakMemory() {
  {
    // The blank game must be gone before the stage is made, and its peak read first: the mark
    // never falls, so a later reading would already include the scenes.
    const harness::Game blank({.firstScene = std::nullopt});
    DrawFrameUnseen();
  }
  const double driver = PeakMegabytes();

  Stage stage(kStart);
  for (const Scene scene : kEveryScene) {
    stage.Load(scene);
    PlayAndGlance(stage, 2);
  }
  stage.Load(kPlovik);
  PlayMinute(stage);
  stage.Load(kGridRoom);
  stage.FillGridRoom()->AttackSkill1();
  PlayAndGlance(stage, 10);
  stage.RequireNoErrors();

  const double own = PeakMegabytes() - driver;
  return {"Peak memory over every scene, a fight and a full grid room", fmt::format("{:.0f} MB beyond the driver", own),
          fmt::format("{:.0f} MB for a blank frame", driver), fmt::format("under {} MB", kMostMegabytes),
          own < kMostMegabytes};
}

Row GrowthOverReloads() {
  constexpr int kWarmingRounds = 2;
  constexpr int kRounds = 7;
  Stage stage(kStart);
  // The tour ends in `kStart`, the last of `kEveryScene`, so both readings are taken in the same
  // scene. Seven rounds of eight scenes make 56 loads.
  const auto tour = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (const Scene scene : kEveryScene) {
        stage.Load(scene);
        PlayAndGlance(stage, 1);
      }
    }
    return AllocatedMegabytes();
  };
  const double before = tour(kWarmingRounds);
  const double after = tour(kRounds);
  stage.RequireNoErrors();
  return GrowthRow(fmt::format("Growth over {} scene loads", kRounds * std::size(kEveryScene)), before, after);
}

Row GrowthOverPlay() {
  constexpr int kWarmingMinutes = 10;
  constexpr int kFramesToDropTextures = 250;
  constexpr int kMinutes = 30;
  Stage stage(kPlovik);
  const auto play = [&](int minutes) {
    for (int minute = 0; minute < minutes; ++minute) PlayMinute(stage);
    // Both readings follow the same run of drawn frames, so they compare like with like.
    for (int frame = 0; frame < kFramesToDropTextures; ++frame) DrawFrameUnseen();
    return AllocatedMegabytes();
  };
  const double before = play(kWarmingMinutes);
  const double after = play(kMinutes);
  stage.RequireNoErrors();
  return GrowthRow(fmt::format("Growth over {} minutes of fights, fires and bombs", kMinutes), before, after);
}

}  // namespace bench
