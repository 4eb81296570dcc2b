/*
 * Checks that a modal canvas stops the game beneath it while its own tree runs on, and that the
 * game resumes where it stood. Clockwork counts what reaches an object, and one sits below the
 * cover, one inside it and one is made while it is up. Values noted after the cover takes hold are
 * compared at the end of the wait and again after it is destroyed.
 */
#include "engine/scene/cover.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// Counts what it is given of the game: frames, steps, a wait that ignores the time scale, a delayed call, and the
/// pauses it hears ("p" and "r" for a cover, "P" and "R" for the focus).
struct Clockwork : Component {
  void OnStart() override {
    Run(Ring());
    After(1, [this] { ++delayed; });
  }
  void OnFrame() override { ++frames; }
  void OnStep() override { ++steps; }
  void OnAppPause(bool paused, PauseCause cause) override {
    // Letters are appended as the calls arrive, so the string shows their order and would also
    // reveal a repeated one.
    pauses += cause == PauseCause::kCover ? (paused ? 'p' : 'r') : (paused ? 'P' : 'R');
  }
  Routine Ring() {
    co_await UnscaledSeconds(1);
    rung = true;
  }

  int frames = 0;
  int steps = 0;
  int delayed = 0;
  bool rung = false;
  std::string pauses;
};

TEST(Cover, TheGameStandsStillBeneathItWhileItsOwnTreeRunsOn) {
  TestGame game;
  Classes().Add<Clockwork>();
  const auto ball = game.Build(R"({"name": "ball", "position": [0, 50],
      "components": {"RigidBody": {}, "CircleCollider": {}, "Clockwork": {}}, "children": [{"name": "flag"}]})");
  const Ref<Clockwork> below = ball->Get<Clockwork>();
  const Ref<Object> flag = ball->Child("flag");
  // Unscaled, so stopping scaled time alone would not hold the flag; the cover has to.
  TweenLocalMove(*flag, {10, 0}, 4).Unscaled();
  game.Wait(0.5F);

  const auto cover = game.Build(R"({"components": {"Canvas": {"modal": true}},
      "children": [{"name": "card", "components": {"Clockwork": {}}}]})");
  const Ref<Object> card = cover->Child("card");
  TweenLocalMove(*card, {10, 0}, 4).Unscaled();
  EXPECT_FALSE(IsGameCovered()) << "from the next frame on";
  game.RunFrames(1);
  EXPECT_TRUE(IsGameCovered());
  const Ref<Clockwork> newcomer = game.Build(R"({"components": {"Clockwork": {}}})")->Get<Clockwork>();
  const double now = Now();
  const int frames = below->frames;
  const int steps = below->steps;
  const Vec2 fallen = ball->Position();
  const Vec2 flown = flag->LocalPosition();
  game.Wait(2);

  EXPECT_EQ(Now(), now);
  EXPECT_EQ(below->frames, frames);
  EXPECT_EQ(below->steps, steps);
  EXPECT_EQ(ball->Position(), fallen);
  EXPECT_EQ(flag->LocalPosition(), flown);
  EXPECT_FALSE(below->rung || below->delayed > 0);
  EXPECT_EQ(newcomer->frames + newcomer->rung, 0) << "what is made beneath it starts once it has gone";
  const Ref<Clockwork> own = card->Get<Clockwork>();
  // One frame ran before the wait, and 2 s add 120.
  EXPECT_EQ(own->frames, 121);
  EXPECT_TRUE(own->rung);
  EXPECT_GT(card->LocalPosition().x, 5);
  EXPECT_EQ(below->pauses, "p");
  EXPECT_EQ(own->pauses, "p");

  cover->Destroy();
  game.Wait(0.4F);
  EXPECT_EQ(below->pauses, "pr");
  // 0.5 s passed before the cover and 0.4 s after it, short of the full second; the next 0.15 s
  // complete both the wait and the delayed call.
  EXPECT_FALSE(below->rung) << "half of its wait was left";
  EXPECT_EQ(below->frames, frames + 24);
  EXPECT_LT(ball->Position().y, fallen.y);
  EXPECT_GT(flag->LocalPosition().x, flown.x);
  EXPECT_GT(newcomer->frames, 0);
  game.Wait(0.15F);
  EXPECT_TRUE(below->rung);
  EXPECT_EQ(below->delayed, 1);

  SetAppPaused(true);
  SetAppPaused(false);
  EXPECT_EQ(below->pauses, "prPR");
}

TEST(Cover, PostedCallsAndSceneLoadsWaitForItToGo) {
  TestGame game;
  const auto cover = game.Build(R"({"components": {"Canvas": {"modal": true}}})");
  // Kept across scenes, so that a scene load cannot be what removes the cover.
  cover->KeepAcrossScenes();
  game.RunFrames(1);
  ASSERT_TRUE(IsGameCovered());
  bool ran = false;
  Post([&] { ran = true; });
  LoadScene(kPlovikMenu);
  game.Wait(1);
  EXPECT_FALSE(ran);
  // No scene is active yet: the load was asked for but has not taken place.
  EXPECT_EQ(ActiveSceneIndex(), -1);

  cover->Destroy();
  game.RunFrames(3);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ActiveSceneIndex(), kPlovikMenu);
}

}  // namespace
