/*
 * Launches the game quietly for a test and, once the test is done with it, turns the first few
 * errors that it logged into test failures.
 */
#include "support/game_test.h"

#include "engine/scene/template.h"

namespace {

/// Errors are reported by the test itself, and the rest of the log is noise.
harness::GameOptions Quietly(harness::GameOptions options) {
  options.echoLog = false;
  return options;
}

}  // namespace

TestGame::TestGame() : TestGame(harness::GameOptions{.firstScene = std::nullopt}) {}

// Load runs once the delegated constructor is done, so if it throws, the destructor still closes
// the game and reports its errors.
TestGame::TestGame(TestScene scene, harness::GameOptions options) : TestGame(std::move(options)) { Load(scene); }

TestGame::TestGame(harness::GameOptions options) : Game(Quietly(std::move(options))) {}

TestGame::~TestGame() {
  Close();
  constexpr size_t kMostShown = 5;
  // Seven errors give five failures, numbered 1 to 5 "of 7".
  for (size_t i = 0; i < std::min(Errors().size(), kMostShown); ++i) {
    ADD_FAILURE() << "logged error " << i + 1 << " of " << Errors().size() << ": " << Errors()[i];
  }
}

engine::Ref<engine::Object> TestGame::Build(std::string_view json) {
  return engine::InstantiateTree(engine::Value::Parse(json, "test"));
}
