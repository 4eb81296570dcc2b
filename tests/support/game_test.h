#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "harness/game.h"

/// The scenes, by index.
enum TestScene { kStart, kGridRoom, kKelmar, kPlovik, kPlovikMenu = 5, kKelmarMenu, kCarMenu, kCarCourse };

/// The game under test. Any error that it logs fails the test.
///
///   TestGame game(kPlovik);  // launched, then taken straight to that scene
///   TestGame game;           // an empty world, for engine and unit tests
class TestGame : public harness::Game {
 public:
  TestGame();
  explicit TestGame(TestScene scene, harness::GameOptions options = {});
  /// Launched as the options say, before its first frame.
  explicit TestGame(harness::GameOptions options);
  /// Virtual, as a test may hold a sandbox or a grid room as the game it plays.
  virtual ~TestGame();

  /// Creates a tree written in place, in the form of a template file.
  engine::Ref<engine::Object> Build(std::string_view json);
};

/// Holds the saves of several launches in a row.
using harness::TemporaryFolder;
