/*
 * Checks what the interface reports about its visible writing: which texts show, where their
 * letters lie, whether something covers them and whether they stand out enough to read. Each test
 * builds a fixture at one pixel to a unit, runs a frame and asks VisibleWriting, VisibleTexts or
 * FaintTexts. The expected rectangles come from Text::WritingRect, taken to the screen through the
 * frame's placement. The shade test also compares two rendered pictures.
 */
#include <map>

#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"
#include "support/game_test.h"
#include "support/writing.h"

namespace engine::ui {
namespace {

/// Each text's name says what lies over it. The button's own star is drawn over its label.
constexpr const char* kFixture = R"({"extends": "ui/canvas", "children": [
  {"position": [-600, 300], "components": {"Frame": {"size": [300, 60]}, "Text": {"text": "half under a panel"}}},
  {"position": [-450, 300], "components": {"Frame": {"size": [150, 100]}, "Image": {"color": "#445566"}}},

  {"position": [-600, 100], "components": {"Frame": {"size": [300, 60]}, "Text": {"text": "under glass"}}},
  {"position": [-600, 100], "components": {"Frame": {"size": [300, 100]}, "Image": {"color": "#44556640"}}},

  {"position": [-600, -100], "components": {"Frame": {"size": [300, 100]}, "Image": {"color": "#445566"}}},
  {"position": [-600, -100], "components": {"Frame": {"size": [300, 60]}, "Text": {"text": "on a panel"}}},

  {"position": [200, 300], "components": {"Frame": {"size": [200, 40]}, "Text": {"text": "in a ring", "size": 30}}},
  {"position": [200, 130], "components": {"Frame": {"size": [200, 40]}, "Text": {"text": "across it", "size": 30}}},
  {"position": [200, 300], "components": {"Frame": {"size": [400, 400]}, "Image": {"sprite": "ui/ring"}}},

  {"position": [200, -200], "components": {"Frame": {"size": [300, 100]}, "Image": {"color": "#445566"},
    "Button": {}}, "children": [
    {"components": {"Text": {"text": "own button"}}},
    {"position": [100, 0], "components": {"Frame": {"size": [80, 80]}, "Image": {"sprite": "ui/icons/star"}}}]},
  {"position": [600, -200], "components": {"Frame": {"size": [300, 100]}, "Button": {}}, "children": [
    {"components": {"Text": {"text": "another button"}}}]},
  {"position": [520, -200], "components": {"Frame": {"size": [80, 100]}, "Image": {"color": "#445566"},
    "Button": {}}}
]})";

// An image covers a text if it is solid enough, is drawn later, overlaps the letters and belongs
// to another control. Glass with alpha 40 in hex, a quarter, is too thin. The ring covers what
// crosses its band, not what lies in its hollow, and the star over "own button" is part of the
// same button.
TEST(InterfaceWriting, TellsWhereLettersLieAndWhatOfAnotherControlHidesThem) {
  TestGame game;
  SetScreenSize({1920, 1080});  // a pixel to a reference unit
  game.Build(kFixture);
  game.RunFrames(1);

  const std::vector<Writing> writing = VisibleWriting();
  std::vector<std::string> texts;
  std::map<std::string, bool> covered;
  for (const Writing& shown : writing) {
    texts.push_back(shown.text);
    // Keyed by the words, so each text in the fixture must be different.
    covered[shown.text] = shown.covered;
  }
  // Both calls must give the same texts in the same order, covered ones included.
  EXPECT_EQ(texts, VisibleTexts());
  const std::map<std::string, bool> expected{
      {"half under a panel", true}, {"under glass", false}, {"on a panel", false},    {"in a ring", false},
      {"across it", true},          {"own button", false},  {"another button", true},
  };
  EXPECT_EQ(covered, expected);

  for (const auto& text : FindAll<Text>()) {
    const Placement placement = PlacementOf(text->object());
    const Rect local = text->WritingRect(placement.size);
    const auto shown = std::ranges::find(writing, text->text, &Writing::text);
    // Has to stop the test here, as `shown` is dereferenced below.
    ASSERT_NE(shown, writing.end());
    SCOPED_TRACE(text->text);
    // Taking the corners over one by one is enough because no frame in the fixture is turned.
    EXPECT_NEAR(shown->rect.min.x, placement.pose.ToOuter(local.min).x, 0.01);
    EXPECT_NEAR(shown->rect.min.y, placement.pose.ToOuter(local.min).y, 0.01);
    EXPECT_NEAR(shown->rect.max.x, placement.pose.ToOuter(local.max).x, 0.01);
    EXPECT_NEAR(shown->rect.max.y, placement.pose.ToOuter(local.max).y, 0.01);
    // Guards against two empty rectangles that would agree with each other.
    EXPECT_GT(shown->rect.Size().x, 40);
  }
}

/// A clipping frame that shows the left half of one text and nothing of another, beside a canvas that can shade them.
constexpr const char* kClippedFixture = R"({"extends": "ui/canvas", "children": [
  {"position": [-400, 0], "components": {"Frame": {"size": [400, 200]}, "Clip": {}}, "children": [
    {"position": [200, 0], "components": {"Frame": {"size": [400, 60]}, "Text": {"text": "half clipped", "size": 40}}},
    {"position": [600, 0], "components": {"Frame": {"size": [300, 60]}, "Text": {"text": "clipped away"}}}]},
  {"name": "Shade", "active": false, "components": {"Canvas": {"order": 10, "shades": true}, "Image": {"color": "#161a26b8"}},
   "children": [{"position": [0, 300], "components": {"Frame": {"size": [300, 60]}, "Text": {"text": "on the shade"}}}]}
]})";

TEST(InterfaceWriting, GivesOnlyTheLettersThatClippingLeavesAndNoneUnderAShade) {
  TestGame game;
  SetScreenSize({1920, 1080});  // a pixel to a reference unit
  // The shade starts inactive, so the first half of the test sees the canvas without it.
  const Ref<Object> shade = game.Build(kClippedFixture)->Child("Shade");
  game.RunFrames(1);

  const std::vector<Writing> writing = VisibleWriting();
  // "half clipped" spans -400 to 0 around the clip's edge at -200 and stays. "clipped away" begins
  // at 50, wholly outside, so it is left out rather than given an empty rectangle.
  ASSERT_EQ(writing.size(), 1U);
  EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"half clipped"});
  const Writing& half = writing.front();
  EXPECT_EQ(half.text, "half clipped");
  EXPECT_FALSE(half.covered);
  ASSERT_TRUE(half.source);
  const Placement placement = PlacementOf(half.source->object());
  const Rect letters = BoundsOf(half.source->WritingRect(placement.size), placement.pose);
  // The clipping frame is centred 400 left of the middle and is 400 wide, so its right side is 200
  // left of the middle: 960 - 200 = 760.
  constexpr float kClipEdge = 1920 / 2 - 200;  // the clipping frame's right side, in pixels
  ASSERT_GT(letters.max.x, kClipEdge + 20);    // the letters do run past it
  // The right side is cut at the clip while the left side and the bottom stay those of the
  // letters.
  EXPECT_NEAR(half.rect.max.x, kClipEdge, 0.01);
  EXPECT_NEAR(half.rect.min.x, letters.min.x, 0.01);
  EXPECT_NEAR(half.rect.min.y, letters.min.y, 0.01);

  shade->SetActive(true);
  game.RunFrames(1);
  // An active canvas that shades takes the writing beneath it off the list, even though its image
  // is partly transparent, and leaves its own.
  EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"on the shade"});
  const PixelBuffer shaded = CaptureFrame();
  // The captures differ in this flag alone, so a pixel that changes where the text lay changes
  // because of it.
  shade->Get<Canvas>()->shades = false;
  const PixelBuffer seen = CaptureFrame();
  // Cut to the screen so that At is not asked for a pixel outside the picture. `half` still holds
  // the place measured before the shade came.
  const Rect rect = OverlapOf(half.rect, {{}, {1920, 1080}});
  int differing = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
      differing += shaded.At(x, y) == seen.At(x, y) ? 0 : 1;
    }
  }
  EXPECT_GT(differing, 0) << "the shaded text is still drawn";
}

/// The same white writing on grey twice, once under a black veil too faint to cover it but dark enough to make it
/// faint.
constexpr const char* kVeiledFixture = R"({"extends": "ui/canvas", "children": [
  {"position": [-400, 0], "components": {"Frame": {"size": [500, 200]}, "Image": {"color": "#595959"}}, "children": [
    {"components": {"Frame": {"size": [400, 80]}, "Text": {"text": "beside the veil", "size": 48}}}]},
  {"position": [400, 0], "components": {"Frame": {"size": [500, 200]}, "Image": {"color": "#595959"}}, "children": [
    {"components": {"Frame": {"size": [400, 80]}, "Text": {"text": "under the veil", "size": 48}}}]},
  {"position": [400, 0], "components": {"Frame": {"size": [600, 300]}, "Image": {"color": "#00000073"}}}
]})";

TEST(InterfaceWriting, StandsOutOnlyAsFarAsWhatIsDrawnOverItLets) {
  TestGame game;
  SetScreenSize({1920, 1080});
  game.Build(kVeiledFixture);
  game.RunFrames(1);
  // The veil's alpha, 73 in hex, is 115 of 255 or about 45 percent, which is too thin to count as
  // covering.
  for (const Writing& shown : VisibleWriting()) EXPECT_FALSE(shown.covered) << shown.text;
  const std::vector<FaintText> faint = FaintTexts(kReadableContrast);
  // The veil takes white from 255 to about 140 and the grey from 89 to about 49, so the gap
  // shrinks from 166 to about 91. The text beside it keeps the full gap on the same grey, which
  // shows that the veil is what makes the other faint.
  ASSERT_EQ(faint.size(), 1U);
  EXPECT_EQ(faint.front().text, "under the veil");
}

}  // namespace
}  // namespace engine::ui
