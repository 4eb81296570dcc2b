/*
 * Renders small scenes to a pixel buffer and checks the colours found there. The first test
 * samples chosen points to see that fills, clips, group alpha and canvas order reach the picture.
 * The second finds the bounds of the drawn letters and compares them with the rectangle that Text
 * reports.
 */
#include "engine/graphics/screen.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace engine::ui {
namespace {

TEST(InterfaceDrawing, FillsClipsGroupsAndOrderShowInThePicture) {
  TestGame game;
  SetScreenSize({192, 108});
  game.Build(R"({"components": {"Canvas": {"order": 1}}, "children": [
    {"components": {"Frame": {"size": [400, 400]}, "Image": {"fill": "radial", "fillAmount": 0.375}}},
    {"components": {"Frame": {"anchor": "top-stretch"}, "Image": {"fill": "right", "fillAmount": 0.25}}},
    {"components": {"Frame": {"anchor": "bottom-left"}, "Clip": {}, "Group": {"alpha": 0.5}},
     "children": [{"components": {"Frame": {"size": [900, 900]}, "Image": {}}}]}]})");
  // Built last yet drawn first, since its order is below 1; it gives the black ground that the
  // zeros rely on.
  game.Build(R"({"components": {"Canvas": {}, "Image": {"color": "#000000"}}})");

  const PixelBuffer picture = CaptureFrame();
  const struct {
    int x, y, red;
  } cases[] = {{110, 70, 255},  {112, 50, 255}, {99, 38, 0}, {85, 65, 0},
               {150, 103, 255}, {138, 103, 0},  {5, 5, 128}, {15, 5, 0}};
  // A pixel is ten units here. The radial image centres on (96, 54) and fills 0.375 of a turn, 135
  // degrees clockwise from the top: (112, 50) lies at about 104 degrees and is red, (99, 38) at
  // about 169 and is not. The bar fills from x = 144 on. Half alpha gives 128, and the clip ends
  // at x = 10.
  for (const auto& [x, y, red] : cases) EXPECT_NEAR(picture.At(x, y).r, red, 2) << "at " << x << ", " << y;
}

TEST(InterfaceDrawing, WritingLiesWhereItsRectangleSays) {
  TestGame game;
  SetScreenSize({1920, 1080});  // a pixel to a reference unit
  game.Build(R"({"components": {"Canvas": {}, "Image": {"color": "#000000"}}})");
  const struct {
    const char* text;
    const char* style;
    int lines;
  } cases[] = {
      {"Cherry Bomb", R"("size": 80, "wrap": true)", 2},
      {"Lighthouse keeper", R"("size": 80, "align": "right")", 1},
      {"Egg", R"("size": 40, "align": "top-left")", 1},
  };
  for (const auto& [words, style, lines] : cases) {
    SCOPED_TRACE(words);
    const auto object = game.Build(fmt::format(
        R"({{"components": {{"Canvas": {{"order": 1}}}}, "children": [{{"components": {{
        "Frame": {{"size": [300, 160]}}, "Text": {{"text": "{}", "color": "#ff0000", {}}}}}}}]}})",
        words, style));
    const Ref<Text> text = object->GetInTree<Text>();
    const Placement placement = PlacementOf(text->object());
    const Rect local = text->WritingRect(placement.size);
    const Rect writing{placement.pose.ToOuter(local.min), placement.pose.ToOuter(local.max)};

    const PixelBuffer picture = CaptureFrame();
    // Starts inside out, so the first red pixel sets both corners; with no ink the checks below
    // fail.
    Rect ink{picture.Size(), {}};
    for (int i = 0; i < 1920 * 1080; ++i) {
      if (picture.All()[i].r > 128) ink = ink.Including({i % 1920, i / 1920});
    }
    EXPECT_NEAR(ink.min.x, writing.min.x, 8);
    EXPECT_NEAR(ink.max.x, writing.max.x, 8);
    EXPECT_NEAR(ink.Center().y, writing.Center().y, 8);
    // Compared per line, because letters fill less than the line height and the gap adds up with
    // each line.
    EXPECT_NEAR(writing.Size().y / lines, ink.Size().y / lines, 24);
    EXPECT_TRUE(placement.ScreenRect().Contains(writing.min) && placement.ScreenRect().Contains(writing.max));
    object->Destroy();
    // The old text must be gone before the next capture, or its ink would be counted again.
    game.RunFrames(1);
  }
}

}  // namespace
}  // namespace engine::ui
