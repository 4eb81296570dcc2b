#include "engine/graphics/screen.h"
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
  game.Build(R"({"components": {"Canvas": {}, "Image": {"color": "#000000"}}})");

  const PixelBuffer picture = CaptureFrame();
  const struct {
    int x, y, red;
  } cases[] = {{110, 70, 255},  {112, 50, 255}, {99, 38, 0}, {85, 65, 0},
               {150, 103, 255}, {138, 103, 0},  {5, 5, 128}, {15, 5, 0}};
  for (const auto& [x, y, red] : cases) EXPECT_NEAR(picture.At(x, y).r, red, 2) << "at " << x << ", " << y;
}

}  // namespace
}  // namespace engine::ui
