/*
 * Plays finger gestures on a grid room and checks the item bar and the placement indicator.
 * Touches are given in screen points, so cell and world positions are converted first, and frames
 * are run after a touch so that the controls can react to it.
 */
#include "gridsandbox/screens/drag_bar.h"

#include "engine/ui/frame.h"
#include "gridsandbox/spawn_item_controller.h"
#include "support/grid_room.h"

using namespace engine;

TEST(DragBar, ACellDraggedStraightOutIsSelectedUntilTheFingerLifts) {
  GridRoom room;
  const auto cell = room.Build(R"({"extends": "ui/canvas", "children": [
    {"components": {"Frame": {"size": [400, 200]}, "ItemScrollRect": {"content": "cell"}}, "children": [
      {"name": "cell", "children": [{"name": "badge"}], "components": {
        "Frame": {}, "Image": {}, "Text": {}, "ItemDraging": {},
        "SelectObjectBarItem": {"item": "robot", "icon": ".", "background": ".", "title": ".", "newBadge": "badge",
                                "normalSprites": ["ui/cell"], "selectedSprites": ["ui/cell_selected"]}}}]}]})")
                        ->Descendant("cell");
  room.RunFrames(2);
  const Vec2 start = ui::ScreenPointOf(*cell);
  room.Down(0, start);
  room.RunFrames(1);
  // The finger moves only along y, out of the bar and not along it, which picks the item up.
  room.Glide(0, start + Vec2{0, -100}, 0.5F);
  EXPECT_EQ(SpawnItemController::Instance()->currentSelected.Name(), "robot");
  EXPECT_FLOAT_EQ(cell->LocalScale().x, 1.15F);
  room.Up(0);
  room.RunFrames(2);
  EXPECT_FALSE(SpawnItemController::Instance()->currentSelected);
}

TEST(DragBar, TheIndicatorSitsInTheMiddleOfTheCellUnderTheFinger) {
  GridRoom room;
  const auto pointer = room.Build(R"({"children": [{"name": "indicator"}], "components": {
    "TileMap": {}, "GridPlacementController": {"grid": ".", "indicator": "indicator"}}})");
  room.Down(0, room.Screen({1.2F, -0.3F}));
  room.RunFrames(2);
  // The expected point fits cells a quarter of a unit wide: 1.2 lies between 1 and 1.25, with its
  // middle at 1.125, and -0.3 between -0.5 and -0.25, with its middle at -0.375.
  EXPECT_EQ(pointer->Descendant("indicator")->Position(), Vec2(1.125, -0.375));
}
