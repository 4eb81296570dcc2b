/*
 * Plays small clips, written as JSON in the tests, on a figure of nested objects and checks the
 * resulting pose, events and errors. Most tests get their player from Figure, which also sets
 * arm_, then advance the simulated clock by frames or seconds and read the arm back. The expected
 * numbers rest on 60 frames to a second, and on angle and position tracks being added to the arm's
 * rest pose of 10 degrees at (1, 0).
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/content.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;

class Animation : public testing::Test {
 protected:
  /// A figure with an arm that rests at 10 degrees and a hand that can click.
  template <class Player>
  Ref<Player> Figure(std::string_view file) {
    const auto figure = game_.Build(R"({"name": "figure", "children": [{"name": "arm", "position": [1, 0], "angle": 10,
        "children": [{"name": "hand", "components": {"SpriteRenderer": {}, "AudioSource": {"clip": "ui/click"}}}]}]})");
    arm_ = figure->Child("arm");
    const auto player = figure->template Add<Player>();
    // The second argument of Parse is the name that errors quote; the test for a missing path
    // looks for it.
    player->animations = AnimationSet::Define("test", Value::Parse(file, "test.json"));
    return player;
  }

  TestGame game_;
  // Set only by Figure, so a test must call that before it reads the arm.
  Ref<Object> arm_;
};

// With a fade of 0 a clip takes hold at once. The events sit on both ends of the one-second pass,
// where a loop could most easily drop or double one.
constexpr std::string_view kWave = R"({"fade": 0, "clips": {
  "Wave": {"curve": "linear", "tracks": {
      "arm": {"angle": [[0, 0], [1, 60]], "position": [[0, [0, 0]], [1, [0, 2]]]},
      "*": {"color": [[0, "#ffffff"], [1, "#ffffff00"]]}},
    "events": [{"time": 0, "target": "hand", "call": "Play"}, {"time": 1, "target": "hand", "call": "Play"}]},
  "Hide": {"tracks": {"hand": {"active": false}}}}})";

TEST_F(Animation, KeysAddToTheRestPoseAndWhatAClipLeavesOutReturnsToIt) {
  const auto skeleton = Figure<Skeleton>(kWave);
  // At double speed 15 frames reach clip time 0.5: the angle is 10 + 30, the position (1, 0) + (0,
  // 1), and the alpha halfway from 1 to 0.
  skeleton->Play("Wave", false, 2);
  game_.RunFrames(15);
  EXPECT_NEAR(skeleton->CurrentTime(), 0.5, 1e-4);
  EXPECT_NEAR(arm_->LocalAngle(), 40, 0.01);
  EXPECT_NEAR(Distance(arm_->LocalPosition(), {1, 1}), 0, 1e-3);
  EXPECT_NEAR(arm_->GetInTree<SpriteRenderer>()->color.a, 0.5, 1e-3);

  skeleton->Play("Hide", false);
  game_.RunFrames(1);
  EXPECT_EQ(arm_->LocalAngle(), 10);
  EXPECT_FALSE(arm_->Child("hand")->IsActive());
  skeleton->Clear();
  EXPECT_TRUE(arm_->Child("hand")->IsActive());
}

TEST_F(Animation, EachPassRaisesEachEventAndItsCompletionOnce) {
  const auto skeleton = Figure<Skeleton>(kWave);
  int completions = 0;
  // The second completion replaces the endless loop by a single pass from inside the callback.
  // Three passes with two clicks each give 6, and the last leaves the arm at 10 + 60 degrees.
  skeleton->onComplete.Add(nullptr, [&] {
    if (++completions == 2) skeleton->Play("Wave", false);
  });
  skeleton->Play("Wave", true);
  game_.Wait(5);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(TimesPlayed("ui/click"), 6);
  EXPECT_FALSE(skeleton->IsPlaying());
  EXPECT_EQ(arm_->LocalAngle(), 70);
}

TEST_F(Animation, ACloneMadeInMidMotionKeepsTheOriginalsRestPose) {
  const auto skeleton = Figure<Skeleton>(kWave);
  skeleton->Play("Wave", true);
  game_.RunFrames(30);
  // The arm now stands at 40 degrees. Had the clone taken that for its rest pose, its own pass
  // would end at 100 instead of 70.
  const auto clone = Clone(skeleton->object(), {5, 0}, 0);
  clone->Get<Skeleton>()->Play("Wave", false);
  game_.Wait(1.2F);
  EXPECT_EQ(clone->Child("arm")->LocalAngle(), 70);
}

TEST_F(Animation, TheAnimatorFollowsTriggersFlagsAndClipEndsAndBlendsBetweenThem) {
  const auto animator = Figure<Animator>(R"({"start": "Idle", "fade": 0.2,
    "clips": {"Idle": {"loop": true}, "Run": {"loop": true, "length": 9, "tracks": {"arm": {"angle": 40}}},
              "Shoot": {"length": 0.3, "next": "Idle"}},
    "transitions": [{"from": "Idle", "to": "Shoot", "trigger": "shoot"}, {"to": "Run", "when": {"moving": true}},
                    {"from": "Run", "to": "Idle", "when": {"moving": false}}]})");
  animator->SetBool("moving", true);
  // Six frames are half of the 0.2 second fade, so half of Run's 40 degrees is added to the 10 at
  // rest.
  game_.RunFrames(6);
  EXPECT_NEAR(arm_->LocalAngle(), 30, 0.01);
  // Only Idle has a transition for this trigger, so it stays pending until Run gives way to Idle.
  // The clip time of 0.5 after 30 frames shows that the flag, still true, does not start Run anew.
  animator->SetTrigger("shoot");
  game_.RunFrames(24);
  EXPECT_EQ(animator->CurrentClip(), "Run");
  EXPECT_NEAR(animator->CurrentTime(), 0.5, 1e-3);

  animator->SetBool("moving", false);
  game_.RunFrames(2);
  EXPECT_EQ(animator->CurrentClip(), "Shoot");
  game_.Wait(0.5F);
  EXPECT_EQ(animator->CurrentClip(), "Idle");
  EXPECT_EQ(arm_->LocalAngle(), 10);
}

TEST_F(Animation, SmoothKeysNeverOvershoot) {
  Figure<Skeleton>(R"({"clips": {"A": {"tracks": {"arm": {"angle": [[0, 0], [0.1, 48], [1, 50], [1.2, 0]]}}}}})")
      ->Play("A", true);
  for (int frame = 0; frame < 90; ++frame) {
    game_.RunFrames(1);
    // The keys span 0 to 50, so with the rest angle the arm must stay between 10 and 60, which is
    // 35 give or take 25.
    ASSERT_NEAR(arm_->LocalAngle(), 35, 25.001);
  }
}

TEST_F(Animation, AKinematicBodyOnAMovingBoneKnocksThingsAway) {
  AnimationSet::Define("swing", Value::Parse(R"({"start": "Swing", "clips": {"Swing": {"curve": "linear",
      "tracks": {"pivot": {"angle": [[0, 0], [0.4, 90]]}}}}})",
                                             "swing.json"));
  const auto hammer =
      game_.Build(R"({"components": {"Animator": {"animations": "swing"}}, "children": [{"name": "pivot",
      "children": [{"name": "head", "position": [2, 0],
                    "components": {"RigidBody": {"type": "kinematic"}, "BoxCollider": {"size": [0.5, 0.5]}}}]}]})");
  const auto ball = game_.Build(R"({"position": [1.4, 1.4],
      "components": {"RigidBody": {"gravityScale": 0}, "CircleCollider": {"radius": 0.2}}})");
  game_.Wait(0.6F);
  // The head swings 2 units from the pivot through 90 degrees in 0.4 seconds, about 7.9 units a
  // second. Without gravity the ball's speed can come only from the hit.
  EXPECT_GT(ball->Get<RigidBody>()->Velocity().Length(), 5);
  EXPECT_NEAR(Distance(hammer->Descendant("head")->Position(), {0, 2}), 0, 0.01);
}

TEST_F(Animation, APathThatTheTreeLacksIsReportedOnceWithItsFile) {
  Figure<Animator>(R"({"clips": {"A": {"tracks": {"tail": {"angle": 5}}}}})");
  game_.RunFrames(5);
  EXPECT_THAT(game_.TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("test.json"), HasSubstr("tail"))));
}

TEST_F(Animation, EveryShippedFileIsWellFormed) {
  for (const std::string& name : ContentNames("animations", ".json"))
    EXPECT_NO_THROW(AnimationSet::Named(name)) << name;
}

}  // namespace
