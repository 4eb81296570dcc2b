#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "harness/game.h"

namespace monkey {

/// Something that must never happen, whatever the player does.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The space between the walls, the floor and the ceiling; none in a scene without them.
std::optional<engine::Rect> RoomInside();

/// Looks a running game over, and throws `Fault` at the first thing that is wrong.
class Inspector {
 public:
  explicit Inspector(harness::Game& game) : game_(game) {}

  /// Logged errors, numbers that are not finite, bodies outside the room, and screens with no way on.
  void Check();
  void CheckLog() const;
  /// Loads that scene, and checks that only the game's services outlive the old one, and that they do not grow.
  void CheckLoad(int scene);

 private:
  void CheckNumbers() const;
  void CheckRoom();
  void CheckWayOn();

  harness::Game& game_;
  /// When each body that is outside the room was first seen there, by id.
  std::map<int, double> outsideSince_;
  double lastPressable_ = engine::UnscaledNow();
  /// How many objects each kept tree had when it was first seen, by name.
  std::map<std::string, int> keptSizes_;
};

}  // namespace monkey
