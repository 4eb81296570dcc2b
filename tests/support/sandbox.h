#pragma once

#include <string>
#include <vector>

#include "controls/item.h"
#include "support/game_test.h"

/// The Plovik or Kelmar sandbox, ready to be played by real touches: the help is closed, no entry is locked, and no
/// Kelmar fighter or advertisement turns up by itself. Points are in the world, and must be in view (about x -8 to 8
/// and y 0 to 6 at first).
///
///   Sandbox game(kPlovik);
///   auto sword = game.Place("Sword", {2, 2});
///   game.Grab(sword->Position());
///   game.DragTo({-2, 2}, 0.3F);
///   game.Release();
class Sandbox : public TestGame {
 public:
  explicit Sandbox(TestScene scene, harness::GameOptions options = {});

  /// Every entry of the item bar, tab by tab.
  std::vector<controls::Item> Items() const;
  /// Presses the item's tab and cell, as far as is needed to have it selected.
  void Pick(const std::string& itemName);
  /// Taps a point, and returns what that spawned, or none.
  engine::Ref<engine::Object> TapAt(engine::Vec2 point);
  /// Picks the item and taps so that it appears at `point`. None when the bar refuses.
  engine::Ref<engine::Object> Place(const std::string& itemName, engine::Vec2 point);

  /// Puts the first finger down, and waits until a body there would follow it.
  void Grab(engine::Vec2 point);
  void DragTo(engine::Vec2 point, float seconds = 0.5F);
  void Release();

 private:
  bool plovik_;
};
