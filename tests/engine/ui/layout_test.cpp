/*
 * Checks where frames end up on the screen, in pixels, and which objects a point hits. Each test
 * builds a scene from JSON, often sets a screen size, and compares placements through ExpectRect,
 * which looks objects up by name. Placements are worked out when asked for, so changes to the
 * screen or to a child show without running a frame.
 */
#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer.h"
#include "support/game_test.h"

namespace engine::ui {
namespace {

void ExpectRect(std::string_view name, Rect expected) {
  const Rect actual = PlacementOf(*FindObject(name)).ScreenRect();
  // Adds the errors of both corners, so one limit covers position and size.
  EXPECT_LT(Distance(actual.min, expected.min) + Distance(actual.max, expected.max), 0.01F)
      << name << " covers " << actual.min.x << ", " << actual.min.y << " to " << actual.max.x << ", " << actual.max.y;
}

TEST(InterfaceLayout, AnchorsHoldAtAnyShapeOfScreen) {
  TestGame game;
  game.Build(R"({"extends": "ui/canvas", "children": [
    {"name": "corner", "position": [-20, -20], "components": {"Frame": {"anchor": "top-right", "size": [200, 100]}}},
    {"name": "bar", "components": {"Frame": {"anchor": "bottom-stretch", "size": [0, 100], "margins": [40, 0]}}},
    {"name": "turned", "angle": 90, "scale": [2, 1], "components": {"Frame": {"size": [100, 40], "pivot": [0, 0.5]}}}]})");
  // The height fits the 1080 reference, so a unit is a pixel: the corner's right edge is 2400 - 20
  // = 2380 and its left 2180. The turned frame is 100 * 2 = 200 long and, pivoting on its left
  // edge, reaches up from 540 to 740.
  SetScreenSize({2400, 1080});
  ExpectRect("corner", {{2180, 960}, {2380, 1060}});
  ExpectRect("bar", {{40, 0}, {2360, 100}});
  ExpectRect("turned", {{1180, 540}, {1220, 740}});
  // The scale is the smaller of 960 / 1920 and 720 / 1080, so 0.5: the margin of 20 becomes 10
  // pixels and the bar is 50 high.
  SetScreenSize({960, 720});
  ExpectRect("corner", {{850, 660}, {950, 710}});
  ExpectRect("bar", {{20, 0}, {940, 50}});
}

TEST(InterfaceLayout, ACanvasWithANarrowerViewGrowsOnlyWhereTheScreenHasHeightToSpare) {
  TestGame game;
  for (const auto& [name, view] : {std::pair{"narrow", "[1440, 1080]"}, std::pair{"unseen", "[0, 1080]"}}) {
    game.Build(fmt::format(R"({{"extends": "ui/canvas", "components": {{"Canvas": {{"view": {1}}}}}, "children": [
      {{"name": "{0}", "position": [-20, -20], "components": {{"Frame": {{"anchor": "top-right", "size": [200, 100]}}}}}}]}})",
                           name, view));
  }
  SetScreenSize({1280, 720});  // 16:9, which the height fills either way
  // The scale is 720 / 1080, two thirds, so 20 units become 13.33 pixels and the right edge lies
  // at 1266.67.
  ExpectRect("narrow", {{1133.33F, 640}, {1266.67F, 706.67F}});
  SetScreenSize({960, 720});  // 4:3, where it shows 1440 units across rather than 1920
  ExpectRect("narrow", {{813.33F, 640}, {946.67F, 706.67F}});
  ExpectRect("unseen", {{850, 660}, {950, 710}});  // a view of nothing shows the reference
}

TEST(InterfaceLayout, RowsColumnsAndGridsFollowTheirActiveChildren) {
  TestGame game;
  SetScreenSize({1920, 1080});
  game.Build(R"({"extends": "ui/canvas", "children": [
    {"name": "row", "components": {"Frame": {"anchor": "bottom-left"}, "Row": {"spacing": 10, "padding": 5, "fit": true}},
     "children": [{"name": "a"}, {"name": "b"}]},
    {"components": {"Frame": {"anchor": "right-stretch", "size": [300, 0]}, "Column": {"fill": true}},
     "children": [{"name": "head"}, {"name": "rest", "components": {"Frame": {"grow": 1}}}]},
    {"name": "grid", "components": {"Frame": {"anchor": "top-left", "size": [250, 0]}, "GridLayout": {"fit": true}},
     "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]}]})");
  // Frames are 100 square by default: 5 + 100 + 10 + 100 + 5 = 220 across, and 5 + 100 + 5 = 110
  // high.
  ExpectRect("row", {{0, 0}, {220, 110}});
  ExpectRect("b", {{115, 5}, {215, 105}});
  FindObject("a")->SetActive(false);
  // An inactive child gives up its place and its spacing, so "b" moves to the padding.
  ExpectRect("b", {{5, 5}, {105, 105}});
  // "head" keeps its 100 at the top and "rest" grows into the remaining 980.
  ExpectRect("rest", {{1620, 0}, {1920, 980}});
  // Two cells of 100 fit into 250, so "3" starts a second row and the fitted grid shrinks to 200
  // by 200.
  ExpectRect("grid", {{0, 880}, {200, 1080}});
  ExpectRect("3", {{0, 880}, {100, 980}});
}

TEST(InterfaceLayout, FramesConvertToAndFromTheWorld) {
  TestGame game;
  game.Build(R"({"position": [7, 3], "components": {"Camera": {}}})");
  game.Build(R"({"extends": "ui/canvas", "children": [{"scale": [0.5, 0.5], "angle": 30, "children": [
    {"extends": "ui/icon", "name": "coin", "params": {"anchor": "top-left"}}]}]})");
  const Ref<Frame> coin = FindObject("coin")->Get<Frame>();
  // The parent is scaled and turned and the coin is anchored to a corner; setting the point has to
  // undo all of that.
  coin->SetWorldPoint({9, 4});
  EXPECT_LT(Distance(coin->ScreenPoint(), WorldToScreen({9, 4})), 0.01F);

  game.Build(
      R"({"position": [8, 2], "angle": 90, "children": [{"extends": "ui/world_bar", "params": {"size": [200, 50]}}]})");
  // 100 units make one world unit, so the bar is 2 by 0.5 around (8, 2), and it stays level though
  // its parent is turned.
  ExpectRect("WorldBar", {WorldToScreen({7, 1.75}), WorldToScreen({9, 2.25})});
}

TEST(InterfaceLayout, HitTestsHeedOrderLayersGroupsAndClips) {
  TestGame game;
  game.Build(
      R"({"name": "front", "layer": 3, "components": {"Canvas": {"order": 1}, "Image": {"color": "#00000000"}}})");
  game.Build(R"({"extends": "ui/canvas", "children": [
    {"extends": "ui/panel"}, {"extends": "ui/label", "params": {"text": "Hello"}},
    {"components": {"Group": {"blocksTouches": false}, "Image": {}}},
    {"components": {"Frame": {"anchor": "bottom-left"}, "Clip": {}},
     "children": [{"components": {"Frame": {"size": [4000, 4000]}, "Image": {}}}]}]})");
  const std::vector<Ref<Object>> hits = ObjectsAt({640, 360});
  // A fully transparent image still counts as hit. The label, the group that lets touches through
  // and the image clipped to the corner do not.
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(hits[0]->name, "front");
  EXPECT_EQ(hits[1]->name, "Panel");
  EXPECT_TRUE(IsOverInterface({20, 20}, LayerMask::Of({5})));
  // "front" covers this point too, but its layer 3 is not in the mask, and the clipped image does
  // not reach this far.
  EXPECT_FALSE(IsOverInterface({200, 20}, LayerMask::Of({5})));
}

}  // namespace
}  // namespace engine::ui
