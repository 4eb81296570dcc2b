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
  EXPECT_TRUE(driver.Execute("  # a comment").IsNull());
  EXPECT_TRUE(driver.Execute("wait 0.5 # half a second").At("ok").AsBool());
  EXPECT_EQ(driver.Execute("stats").At("frames").AsInt(), 30);
}

TEST(Driver, ReadsAndWritesFieldsAndPreferences) {
  TestGame game;
  harness::Driver driver(game);
  const int id = driver.Execute("spawn props/tyre 2 3").At("id").AsInt();
  EXPECT_EQ(driver.Execute("find Collider").At("objects").AsList().at(0).At("id").AsInt(), id);
  driver.Execute(fmt::format("set {} RigidBody gravityScale 0", id));
  driver.Execute("wait 1");
  EXPECT_EQ(driver.Execute("find RigidBody").At("objects").AsList().at(0).At("y").AsFloat(), 3);
  driver.Execute(fmt::format("call {} RigidBody SetEnabled false", id));
  EXPECT_FALSE(driver.Execute(fmt::format("get {} RigidBody", id)).At("fields").At("enabled").AsBool());

  EXPECT_TRUE(driver.Execute("pref colour").At("value").IsNull());
  driver.Execute("pref colour \"#12 34\" # a text with a hash and a blank");
  EXPECT_EQ(driver.Execute("pref colour").At("value").AsText(), "#12 34");
}

}  // namespace
