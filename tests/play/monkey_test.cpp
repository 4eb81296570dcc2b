/*
 * Lets an automatic player loose on the scenes with fixed seeds and expects no fault, then checks
 * the means that make this trustworthy. The replay test shows that equal seeds and touches give
 * equal poses, and the inspector tests plant errors, strays and blocked controls to see them
 * reported as a Fault. The last test creates and destroys the shipped templates one by one.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include "creatures/titans/kelmar/kinds.h"
#include "engine/log.h"
#include "engine/physics/simulation.h"
#include "engine/scene/content.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/sandbox.h"

using namespace engine;
using monkey::Fault;
using monkey::Monkey;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Both seed and date are fixed, so that a run does not depend on the day it is made.
harness::GameOptions Seeded(uint64_t seed) { return {.seed = seed, .date = Date{2025, 6, 1}}; }

class MonkeyIn : public testing::TestWithParam<int> {};

TEST_P(MonkeyIn, FindsNothingWrong) {
  // The same as: tumbleyard-monkey --scene SCENE --seed SEED --seconds SECONDS
  for (const auto& [seed, seconds, ownsEverything] : {std::tuple{1U, 90.0F, true}, {5U, 30.0F, false}}) {
    TestGame game(Seeded(seed));
    Monkey player(game, {.scene = GetParam(), .seed = seed, .ownsEverything = ownsEverything});
    EXPECT_NO_THROW(player.Play(seconds)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, MonkeyIn,
                         testing::Values(kStart, kGridRoom, kKelmar, kPlovik, kPlovikMenu, kKelmarMenu, kCarMenu,
                                         kCarCourse));

TEST(Replay, TheSameSeedAndTouchesGiveTheSameGame) {
  // The player's seed stays at 2, so a difference between two runs can only come from the seed of
  // the game.
  const auto hashesOf = [](int scene, uint64_t gameSeed) {
    TestGame game(Seeded(gameSeed));
    Monkey player(game, {.scene = scene, .seed = 2, .usesWindow = false});
    std::vector<uint64_t> hashes;
    while (UnscaledNow() < 30) {
      player.Move();
      hashes.push_back(PoseHash());
    }
    return hashes;
  };
  for (const int scene : {kGridRoom, kKelmar, kPlovik, kCarCourse}) {
    const std::vector<uint64_t> first = hashesOf(scene, 7);
    EXPECT_EQ(hashesOf(scene, 7), first) << "scene " << scene;
    // Two runs in which nothing happens would be equal as well, so more than three different poses
    // are asked for.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 3U) << "nothing moved in scene " << scene;
    if (scene == kGridRoom) {
      EXPECT_NE(hashesOf(scene, 8), first);
    }
  }
}

TEST(Inspector, NoticesErrorsStraysAndLeaks) {
  TestGame game(kPlovik);
  monkey::Inspector inspector(game);
  inspector.Check();

  LogError("planted");
  EXPECT_THAT([&] { inspector.Check(); }, ThrowsMessage<Fault>(HasSubstr("planted")));

  const auto stray = game.Build(R"({"name": "stray", "position": [60, 5], "components": {"RigidBody": {}}})");
  // Passes, so the planted error was reported once and then dropped. The stray, though already far
  // outside, is not reported before it has been there for a while.
  inspector.Check();
  game.Wait(3.1F);
  EXPECT_THAT([&] { inspector.Check(); }, ThrowsMessage<Fault>(HasSubstr("stray is outside")));

  stray->KeepAcrossScenes();
  EXPECT_THAT([&] { inspector.CheckLoad(kPlovik); }, ThrowsMessage<Fault>(HasSubstr("stray outlived")));
}

TEST(Inspector, FailsOnlyWhenNothingCanBePressedForLongerThanTheGameEverHidesItsControls) {
  Sandbox game(kKelmar);
  monkey::Inspector inspector(game);
  const auto curtain = game.Build(R"({"extends": "ui/canvas", "params": {"order": 900}, "components": {"Image": {}}})");
  game.RunFrames(1);
  ASSERT_TRUE(game.Controls().empty());
  // Two long gaps with a moment of controls between, as a titan's skills make them.
  game.Wait(16);
  inspector.Check();
  curtain->SetActive(false);
  game.Wait(0.5F);
  curtain->SetActive(true);
  game.Wait(14.5F);
  // The gaps and the moment between them add up to 31 s, more than the 30.5 s that fail below. No
  // check falls into the open half second, yet it has to count.
  EXPECT_NO_THROW(inspector.Check());

  // The winged gun titan waits in the air, its controls hidden, for a limb to come within reach.
  curtain->SetActive(false);
  const auto owl = game.Place("X-Ray Owl", {3, 1})->Get<Kelmar::WingedGunTitanController>();
  owl->AttackSkill1();
  curtain->SetActive(true);
  game.Wait(45);
  ASSERT_TRUE(owl->IsWaitingForTarget());
  EXPECT_NO_THROW(inspector.Check());

  // With the waiting titan gone there is no longer an excuse for hidden controls.
  owl->object().Destroy();
  game.Wait(30.5F);
  EXPECT_THAT([&] { inspector.Check(); }, ThrowsMessage<Fault>(HasSubstr("nothing could be pressed")));
}

/// Parts of screens wake only where they belong, so they are built without being woken.
TEST(ShippedTemplates, EveryOneCanBeCreated) {
  TestGame game(kStart);
  int created = 0;
  for (const std::string& name : ContentNames("templates", ".json")) {
    // The mere presence of the key is enough, whatever its value.
    if (ContentJson("templates", name).Find("abstract") != nullptr) continue;
    EXPECT_NO_THROW(InstantiateInactive(Template::Named(name))->Destroy()) << name;
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << name;
    ++created;
  }
  game.RunFrames(1);
  // Guards against passing with an empty or nearly empty list of templates.
  EXPECT_GT(created, 100);
}

}  // namespace
