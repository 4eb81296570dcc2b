/*
 * Checks the easing curves by sampling them, and the tweens by running them on fresh objects for a
 * counted number of frames. As a frame is a sixtieth of a second, each expected pose follows from
 * the share of the duration that has passed. Completions are counted through callbacks that
 * capture a local counter.
 */
#include "engine/animation/tween.h"

#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"

namespace {

using namespace engine;

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
  const auto names = EnumNames(Ease{});
  // The index doubles as the enumerator's value, so the names must come in order of value, counted
  // from zero without gaps.
  for (size_t i = 0; i < names.size(); ++i) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float share = Eased(static_cast<Ease>(i), static_cast<float>(step) / 1000);
      // Neighbouring samples lie 0.001 apart, so this allows a slope of up to 20. As last begins
      // at 0, the first sample is also held to the curve's start.
      ASSERT_NEAR(share, last, 0.02) << names[i] << " at " << step;
      last = share;
    }
    EXPECT_EQ(last, 1) << names[i];
  }
}

TEST(Tween, DelayedOnesStartFromWhatTheyFindAndCompleteOnTime) {
  TestGame game;
  const auto box = Object::Create("box");
  int completions = 0;
  TweenMove(*box, {4, 0}, 1).Linear();
  // After 1.5 seconds this one is halfway from (4, 0), where the first tween ended, to (4, 2). Had
  // it noted its start when it was created, at the origin, the box would be at (2, 1).
  TweenMove(*box, {4, 2}, 1).Linear().Delay(1).OnComplete(nullptr, [&] { ++completions; });
  game.RunFrames(90);
  EXPECT_NEAR(Distance(box->Position(), {4, 1}), 0, 1e-3);
  game.RunFrames(29);
  EXPECT_EQ(completions, 0);
  game.RunFrames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(box->Position(), Vec2(4, 2));
}

TEST(Tween, LoopsRestartSwingBackOrAddUp) {
  const struct {
    Loop manner;
    float inSecondPass, atEnd;
  } cases[] = {{Loop::kRestart, 10, 40}, {Loop::kYoyo, 30, 0}, {Loop::kIncremental, 50, 80}};
  for (const auto& each : cases) {
    TestGame game;
    const auto box = Object::Create("box");
    const Tween tween = TweenRotateBy(*box, 40, 1).Linear().Loops(2, each.manner);
    // 75 frames are a quarter into the second pass: 10 degrees from a fresh start, 40 - 10 on the
    // way back, or 40 + 10 when passes add up.
    game.RunFrames(75);
    EXPECT_NEAR(box->Angle(), each.inSecondPass, 0.01);
    game.RunFrames(60);
    EXPECT_NEAR(box->Angle(), each.atEnd, 0.01);
    EXPECT_FALSE(tween.IsRunning());
  }
}

TEST(Tween, ASpinShorterThanAFrameKeepsItsPaceEvenWhilePaused) {
  TestGame game;
  const auto ball = Object::Create("ball");
  const auto still = Object::Create("still");
  SetTimeScale(0);
  game.RunFrames(1);
  // One degree per millisecond makes 1000 degrees in the 60 frames, with more than 16 passes
  // inside each frame. Dropping the remainder of a pass at each frame would make the spin lag.
  TweenRotateBy(*ball, 1, 0.001F).Linear().Loops(kEndless, Loop::kIncremental).Unscaled();
  TweenRotateBy(*still, 90, 0.5F);
  game.RunFrames(60);
  EXPECT_NEAR(DeltaAngle(ball->Angle(), 1000), 0, 0.1);
  EXPECT_EQ(still->Angle(), 0);
}

TEST(Tween, NeverCompletesWhenKilledOrWhenItsTargetOrListenerIsGone) {
  TestGame game;
  int completions = 0;
  const auto start = [&](Object& target, Component* listener = nullptr) {
    return TweenScale(target, {2, 2}, 0.5F).OnComplete(listener, [&] { ++completions; });
  };
  const auto killed = Object::Create("killed");
  const auto doomed = Object::Create("doomed");
  const auto survivor = Object::Create("survivor");
  start(*killed);
  KillTweens(*killed);
  start(*killed).Kill();
  start(*doomed);
  // The listener belongs to doomed, which goes after 0.2 of the 0.5 seconds. The tween still
  // brings survivor to its full scale, but its callback must stay silent.
  start(*survivor, doomed->Add<SpriteRenderer>());
  doomed->Destroy(0.2F);
  game.Wait(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(killed->LocalScale(), Vec2(1, 1));
  EXPECT_EQ(survivor->LocalScale(), Vec2(2, 2));
}

TEST(Tween, FadesAlphaAloneAndFollowsAPathThroughItsPoints) {
  TestGame game;
  const auto drone = game.Build(R"({"components": {"SpriteRenderer": {"color": "#ff0000"}}})");
  TweenFade(*drone->Get<SpriteRenderer>(), 0, 1);
  // Both legs from the origin are equally long, so half the time ends exactly at the first point.
  TweenPath(*drone, {{2, 3}, {4, 0}}, 1).Linear();
  game.RunFrames(30);
  EXPECT_NEAR(Distance(drone->Position(), {2, 3}), 0, 0.01);
  game.RunFrames(30);
  EXPECT_EQ(drone->Position(), Vec2(4, 0));
  EXPECT_EQ(drone->Get<SpriteRenderer>()->color, (Color{1, 0, 0, 0}));
}

}  // namespace
