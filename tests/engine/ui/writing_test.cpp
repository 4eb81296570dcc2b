#include <map>

#include "engine/graphics/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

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
    covered[shown.text] = shown.covered;
  }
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
    ASSERT_NE(shown, writing.end());
    SCOPED_TRACE(text->text);
    EXPECT_NEAR(shown->rect.min.x, placement.pose.ToOuter(local.min).x, 0.01);
    EXPECT_NEAR(shown->rect.min.y, placement.pose.ToOuter(local.min).y, 0.01);
    EXPECT_NEAR(shown->rect.max.x, placement.pose.ToOuter(local.max).x, 0.01);
    EXPECT_NEAR(shown->rect.max.y, placement.pose.ToOuter(local.max).y, 0.01);
    EXPECT_GT(shown->rect.Size().x, 40);
  }
}

}  // namespace
}  // namespace engine::ui
