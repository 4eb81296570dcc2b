/*
 * Drives a TestGame through the text commands of harness::Driver and checks the Value that comes
 * back. Each test builds its own game and hands it to a driver, so the effect of a command can
 * also be seen in the game itself, such as in its texts and controls. An answer has `ok`, an
 * `error` text on failure, and fields such as `id`, `objects` or `value` that depend on the
 * command. Commands within a test build on one another, so their order matters.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include "support/game_test.h"

namespace {

using engine::Value;

TEST(Driver, AnswersABadCommandAndGoesOn) {
  TestGame game;
  harness::Driver driver(game);
  for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "load 99", "down 2 0 0",
                           "spawn nothing 0 0", "find Nothing", "get 999999 RigidBody", "press \"no such",
                           "press nothing", "pref key {", "shot /dev/null/x.png"}) {
    const Value answer = driver.Execute(line);
    EXPECT_FALSE(answer.At("ok").AsBool()) << line;
    EXPECT_FALSE(answer.At("error").AsText().empty()) << line;
  }
  // A line that holds only a comment is no command, so it answers null instead of an object with
  // `ok`.
  EXPECT_TRUE(driver.Execute("  # a comment").IsNull());
  EXPECT_TRUE(driver.Execute("wait 0.5 # half a second").At("ok").AsBool());
  // Half a second at 60 frames a second makes 30, so none of the refused commands above, faulty
  // waits included, let a frame pass.
  EXPECT_EQ(driver.Execute("stats").At("frames").AsInt(), 30);
}

TEST(Driver, TypesAndPressesKeysAsAPlayerWould) {
  TestGame game(kStart);
  harness::Driver driver(game);
  for (const char* line : {"key Retrun", "key return", "key", "key A B", "type", "type \"a\tb\""}) {
    EXPECT_FALSE(driver.Execute(line).At("ok").AsBool()) << line;
  }
  // Backspace takes the 7 off 1987 and the 6 goes in its place, so the year entered is 1986.
  for (const char* line : {"press Kelmar", "press Year", "type 1987", "key Backspace", "type 6", "key Return"}) {
    EXPECT_TRUE(driver.Execute(line).At("ok").AsBool()) << line;
  }
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1985", "1986", "1987"}));
}

TEST(Driver, ReadsAndWritesFieldsAndPreferences) {
  TestGame game;
  harness::Driver driver(game);
  const int id = driver.Execute("spawn props/tyre 2 3").At("id").AsInt();
  EXPECT_EQ(driver.Execute("find Collider").At("objects").AsList().at(0).At("id").AsInt(), id);
  // Without gravity the tyre keeps its height, so y is still exactly 3 after a second.
  driver.Execute(fmt::format("set {} RigidBody gravityScale 0", id));
  driver.Execute("wait 1");
  EXPECT_EQ(driver.Execute("find RigidBody").At("objects").AsList().at(0).At("y").AsFloat(), 3);
  driver.Execute(fmt::format("call {} RigidBody SetEnabled false", id));
  EXPECT_FALSE(driver.Execute(fmt::format("get {} RigidBody", id)).At("fields").At("enabled").AsBool());

  EXPECT_TRUE(driver.Execute("pref colour").At("value").IsNull());
  // Within quotes the hash and the blank belong to the value; the hash after the closing quote
  // starts a comment.
  driver.Execute("pref colour \"#12 34\" # a text with a hash and a blank");
  EXPECT_EQ(driver.Execute("pref colour").At("value").AsText(), "#12 34");
}

bool Succeeds(harness::Driver& driver, const std::string& line) { return driver.Execute(line).At("ok").AsBool(); }

TEST(Driver, LoadLeavesEverySceneReadyToUse) {
  TestGame game(harness::GameOptions{});
  harness::Driver driver(game);
  const char* const controls[] = {"Settings", "Upgrades", "Erase", "Erase", "Erase", "Play", "Play", "Stages", "Gas"};
  for (int scene = 0; scene < std::ssize(controls); ++scene) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Succeeds(driver, fmt::format("load {}", scene)));
    const auto offers = [&] { return std::ranges::count(game.Controls(), controls[scene], &harness::Control::name); };
    EXPECT_EQ(offers(), 1);
    game.Wait(3);
    EXPECT_EQ(offers(), 1) << "a prompt came up";
    EXPECT_EQ(engine::ActiveSceneIndex(), scene) << "the load that Play began went on";
    // The press comes last so that a load begun by Play is still under way when the next pass
    // loads its own scene, which must win.
    game.Press(controls[scene]);
  }
}

TEST(Driver, PressesOnlyWhatCanBeReachedEvenWithAFingerDown) {
  TestGame game(harness::GameOptions{});
  harness::Driver driver(game);
  for (const char* line : {"pref tutorial 0", "load 3", "wait 1"}) ASSERT_TRUE(Succeeds(driver, line));
  EXPECT_FALSE(Succeeds(driver, "press Erase")) << "the tutorial covers it";
  // This finger stays down to the end of the test, so the presses below must work beside a touch
  // already held.
  driver.Execute("down 0 5 5");
  EXPECT_TRUE(Succeeds(driver, "press Close"));
  EXPECT_FALSE(Succeeds(driver, "press Close")) << "it is hidden now";
  EXPECT_TRUE(Succeeds(driver, "press Erase"));
}

}  // namespace
