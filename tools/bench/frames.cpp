/*
 * Measures how long frames take to simulate and draw under three heavy loads, and reports each as
 * a Row with its times, a quiet reference, the limits and whether they were met. A scenario must
 * create its FrameTimes before it adds any load, because the constructor times the room as it
 * stands. It then plays frames and ends with `Summary`. The `Require` calls along the way make
 * sure that the load was really there, so that a good time cannot come from a scene in which
 * little happened.
 */
#include <fmt/core.h>

#include "bench/scenarios.h"
#include "bench/stage.h"
#include "creatures/titans/titan.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/feed.h"
#include "engine/scene/scene.h"
#include "gridsandbox/item_scene_controller.h"
#include "weapons/explosives.h"

using namespace engine;

namespace bench {
namespace {

// In milliseconds: 60 frames a second leave 1000 / 60, about 16.7, for each.
constexpr double kFrameBudget = 16.7;
constexpr double kLongestFrame = 50;
constexpr int kSecond = 60;

/// Plays and draws frames, and keeps how long each took.
class FrameTimes {
 public:
  /// Times the room as it is now, for reference. A scene's first picture counts as its loading.
  explicit FrameTimes(Stage& stage) : stage_(stage) {
    DrawFrameUnseen();
    Play(kSecond);
    quiet_ = Percentile(50);
    // Only the median of the quiet second is kept, as its frames would otherwise flatter the
    // percentiles of the load.
    times_.clear();
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      times_.push_back(Milliseconds([this] {
        stage_.RunFrames(1);
        DrawFrameUnseen();
      }));
    }
  }

  Row Summary(std::string work) {
    stage_.RequireNoErrors();
    return {std::move(work),
            fmt::format("median {:.1f} ms, 99 % within {:.1f} ms, longest {:.1f} ms", Percentile(50), Percentile(99),
                        Percentile(100)),
            fmt::format("median {:.1f} ms in the quiet room", quiet_),
            fmt::format("99 % within {} ms, none over {} ms", kFrameBudget, kLongestFrame),
            Percentile(99) <= kFrameBudget && Percentile(100) <= kLongestFrame};
  }

 private:
  // Takes the nearest rank, rounded up: of 420 times, 99 % gives (41580 + 99) / 100 = 416, so
  // index 415, and 100 % gives the last. The percentage must be 1 to 100. With no times yet the
  // index wraps round and `at` throws.
  double Percentile(size_t percent) {
    std::ranges::sort(times_);
    return times_.at((times_.size() * percent + 99) / 100 - 1);
  }

  Stage& stage_;
  std::vector<double> times_;
  double quiet_ = 0;
};

}  // namespace

Row FireAndBombs() {
  Stage stage(kPlovik);
  FrameTimes frames(stage);
  const Stage::Ragdolls ragdolls = stage.AddRagdolls();
  const Stage::Bombs bombs = stage.LayBombs();
  Stage::SetAlight(ragdolls);
  frames.Play(kSecond);

  bombs.front()->ExplosivesActive();
  // Plays one frame at a time until the first bomb blasts, for five seconds at most, so that the
  // fire and the waiting chain are checked before each frame.
  for (int frame = 0; frame < 5 * kSecond && bombs.front()->isAlive; ++frame) {
    Require(Stage::AreAllBurning(ragdolls), "every limb burns until the first blast");
    Require(bombs.back()->isAlive, "the last bomb waits for the chain");
    frames.Play(1);
  }
  frames.Play(6 * kSecond);
  Require(std::ranges::none_of(bombs, [](auto& bomb) { return bomb != nullptr; }), "the chain takes every bomb");
  return frames.Summary("Five ragdolls burning and ten bombs in a chain, simulated and drawn");
}

Row FullGridRoom() {
  constexpr int kFrames = 10 * kSecond;
  Stage stage(kGridRoom);
  FrameTimes frames(stage);
  const Ref<titans::Titan> titan = stage.FillGridRoom();
  const size_t items = FindAll<ItemSceneController>().size();
  DrawFrameUnseen();  // A player places them one by one, not all in one frame.
  titan->Selection();
  int framesOfSkill = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (!titan->isAttack) titan->AttackSkill1();
    frames.Play(1);
    if (titan->isAttack) ++framesOfSkill;
  }
  // The skill is started anew whenever it has ended, which may leave idle frames in between, so
  // more than 540 of the 600 must show it running.
  Require(framesOfSkill > kFrames * 9 / 10, "the titan's skill runs throughout");
  return frames.Summary(fmt::format("A full grid room ({} items) with a titan's volleys, simulated and drawn", items));
}

Row Zooming() {
  constexpr float kNotchesPerFrame = 0.25F;
  Stage stage(kKelmar);
  FrameTimes frames(stage);
  input::FeedMouseMove(ScreenSize() / 2);
  std::vector<float> sizes;
  for (const float way : {1.0F, -1.0F, 1.0F, -1.0F}) {
    for (int frame = 0; frame < kSecond; ++frame) {
      // A quarter of a notch in each of 60 frames makes 15 notches one way before the wheel turns
      // back.
      input::FeedWheel(way * kNotchesPerFrame);
      frames.Play(1);
    }
    sizes.push_back(Camera::Main()->size);
  }
  // The sizes were taken at the end of each sweep, so they are furthest apart if the camera
  // followed the wheel; with a still camera the times would say nothing about zooming.
  Require(std::ranges::max(sizes) > 1.5F * std::ranges::min(sizes), "the wheel zooms");
  return frames.Summary("Zooming in and out of the Kelmar yard, simulated and drawn");
}

}  // namespace bench
