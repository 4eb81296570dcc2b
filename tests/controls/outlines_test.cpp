/*
 * Checks the drawn aids of the Plovik controls by reading back what they produce: the pixels of an
 * outline frame, the alpha of a rim highlight, and the label and corner points of a dragged
 * rectangle.
 */
#include "controls/plovik/outlines.h"

#include "controls/plovik/selectable_object.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using namespace engine;

namespace {

TEST(Outlines, AFrameIsOnePixelWideRoundThePicture) {
  TestGame game;
  const auto drum = game.Spawn("plovik/props/drum", {});
  drum->Get<Plovik::SelectableObject>()->CreatOutlineObject();
  const PixelBuffer& frame = drum->Child(drum->name + "_outline")->Get<SpriteRenderer>()->Pixels();
  // One extra pixel on each side makes the frame two larger in both directions.
  EXPECT_EQ(frame.Size(), drum->Get<SpriteRenderer>()->Pixels().Size() + Vec2(2, 2));
  // Both pairs of sides count the corners, so 4 are taken off again: a frame of 10 by 6 has 28
  // border pixels.
  EXPECT_EQ(std::ranges::count_if(frame.All(), &Pixel::IsVisible), 2 * (frame.Width() + frame.Height()) - 4);
}

TEST(Outlines, ARimLastsWhileItsComponentIsEnabled) {
  TestGame game;
  const auto pin = game.Spawn("plovik/ropes/pin", {});
  game.RunFrames(1);
  EXPECT_GT(pin->Get<SpriteRenderer>()->highlight.a, 0);
  pin->Get<Plovik::SpriteOutline>()->SetEnabled(false);
  EXPECT_EQ(pin->Get<SpriteRenderer>()->highlight.a, 0);
}

TEST(Outlines, ADraggedRectangleTellsItsArea) {
  TestGame game;
  game.Build(R"({"components": {"Camera": {"size": 5}}})");
  // areaText refers to the child by its name, so the two strings must match.
  const auto tool = game.Build(R"({"components": {"LineRenderer": {}, "Plovik::DrawRect": {"areaText": "label"}},
                                   "children": [{"name": "label", "components": {"Text": {}}}]})");
  game.RunFrames(1);
  EXPECT_EQ(tool->GetInTree<ui::Text>()->text, "Area = 0");
  game.Down(0, game.Screen({0, 0}));
  game.RunFrames(1);
  // The drag goes left and up, and the area must still come out positive: 2.5 times 2.5 is 6.25.
  game.Move(0, game.Screen({-2.5, 2.5}));
  game.RunFrames(1);
  EXPECT_EQ(tool->GetInTree<ui::Text>()->text, "Area = 6.25");
  EXPECT_EQ(tool->Get<LineRenderer>()->points.size(), 4U);
}

}  // namespace
