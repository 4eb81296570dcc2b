#pragma once

#include "gridsandbox/item_scene_controller.h"
#include "support/game_test.h"

class RagdollController;

/// One level of one item of the grid room's catalogue.
struct GridLevel {
  ItemHandle item;
  int index = 0;
  int tab = 0;

  const LevelItem& Data() const { return item->Levels.at(index); }
  const std::string& Name() const { return Data().itemLevelNamed; }
  std::vector<localization> Sides() const;
};

/// The grid room in its play phase, empty, with the tutorial and the new-character offer behind it.
///
///   GridRoom room;
///   room.OwnEverything();
///   room.AddWalker({-3, -3.4});
///   const auto bomb = room.Place("Dynamite", localization::bottom, -2);
class GridRoom : public TestGame {
 public:
  static constexpr float kFloor = -4.3F;
  static constexpr float kCeiling = 3.7F;
  static constexpr float kWall = 8;

  explicit GridRoom(harness::GameOptions options = {});

  /// Every level, bought or time-locked, gets a cell that can be pressed.
  void OwnEverything();
  /// Every level, tab by tab.
  static std::vector<GridLevel> Catalogue();
  /// Throws when no level has that name.
  static GridLevel Level(const std::string& name);

  /// Presses the level's tab, then its cell.
  void Pick(const std::string& levelName);
  /// Taps a world point, and gives what that placed, or none. A tap on or near a body grabs it instead.
  engine::Ref<ItemSceneController> TapAt(engine::Vec2 point);
  /// Picks a level and taps it onto a side: `along` is x, or y on a wall (-1.5 to 1). None when it was refused.
  engine::Ref<ItemSceneController> Place(const std::string& levelName, localization side, float along = 0);
  /// Where `Place` taps.
  static engine::Vec2 PointOn(localization side, float along = 0);
  /// Puts a character there without touches, leaving the selection alone. It stands on the floor at y = -3.55.
  engine::Ref<RagdollController> AddWalker(engine::Vec2 point, const std::string& item = "dummy");

  /// Press the play/pause button, unless the room is in that phase.
  void Play() { SetEditing(false); }
  void Edit() { SetEditing(true); }
  /// Removes everything that was placed.
  void Clear();

  /// The sum of the health left in the current states of all grid limbs: it changes with any hit.
  static int LimbHealth();

 private:
  void SetEditing(bool editing);
};
