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
  /// Follows the game from then on, frame by frame.
  explicit Inspector(harness::Game& game);
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;
  ~Inspector();

  /// Logged errors, numbers that are not finite, bodies outside the room, and screens with no way on.
  void Check();
  void CheckLog() const;
  /// Loads that scene, and checks that only the game's services outlive the old one, and that they do not grow.
  void CheckLoad(int scene);

 private:
  void CheckNumbers() const;
  void CheckRoom();
  void CheckWayOn();
  /// After every frame.
  void FollowWayOn();

  harness::Game& game_;
  /// When each body that is outside the room was first seen there, by id.
  std::map<int, double> outsideSince_;
  /// When something could last be pressed, or the game last kept its controls away on purpose.
  double lastPressable_ = engine::UnscaledNow();
  /// The start of a stretch without controls that lasted too long, once there has been one.
  std::optional<double> stuckSince_;
  double lastLook_ = 0;
  /// How many objects each kept tree had when it was first seen, by name.
  std::map<std::string, int> keptSizes_;
};

}  // namespace monkey
