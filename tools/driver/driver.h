#pragma once

#include <string>
#include <vector>

#include "engine/value.h"
#include "harness/game.h"

namespace harness {

/// Carries out the commands of docs/driver.md on a game.
class Driver {
 public:
  explicit Driver(Game& game) : game_(game) {}

  /// The answer to one line; null for a line that holds no command. Never throws.
  engine::Value Execute(std::string_view line);

 private:
  class Arguments;
  using Value = engine::Value;

  Value Dispatch(const std::string& command, Arguments& arguments);
  void Load(int sceneIndex);
  Value Controls() const;
  Value Writing() const;
  Value Stats();

  Game& game_;
  int64_t framesReported_ = 0;
  double simulateReported_ = 0;
  double box2dReported_ = 0;
};

}  // namespace harness
