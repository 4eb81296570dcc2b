// Content lists that the game picks from, counts round or reads by place, emptied: each is refused when it is read,
// naming the file, and nothing crashes.

#include <gmock/gmock.h>

#include "engine/value.h"
#include "support/changed_content.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

struct EmptyList {
  const char* name;
  const char* file;  // below the content folder
  const char* contents;
  const char* complaint;
};

void PrintTo(const EmptyList& list, std::ostream* out) { *out << list.file; }

class EmptyContentList : public testing::TestWithParam<EmptyList> {};

TEST_P(EmptyContentList, IsRefusedNamingTheFile) {
  constexpr float kPlaySeconds = 6;  // past the staged load of every native card
  const ChangedContent content(GetParam().file, GetParam().contents);
  std::vector<std::string> complaints;
  try {
    harness::Game game({.contentFolder = content.Path(), .echoLog = false});
    game.Wait(kPlaySeconds);
    complaints = game.TakeErrors();
  } catch (const engine::DataError& refusal) {  // at launch
    complaints.emplace_back(refusal.what());
  }
  EXPECT_THAT(complaints, Contains(HasSubstr(std::string(GetParam().file) + ": " + GetParam().complaint)));
}

INSTANTIATE_TEST_SUITE_P(
    Content, EmptyContentList,
    testing::Values(EmptyList{"HouseCards", "data/house_cards.json", "[]", "there must be at least one card"},
                    EmptyList{"Scenes", "data/scenes.json", "[]", "there is no scene 0"},
                    EmptyList{"GridItemLevels", "data/grid/items/dynamite.json",
                              R"({"itemName": "Dynamite", "itemID": 20, "categories": "Explosive", "Levels": []})",
                              "Levels: an item needs at least one level"},
                    EmptyList{"GridItemSides", "data/grid/items/dynamite.json",
                              R"({"itemName": "Dynamite", "itemID": 20, "categories": "Explosive",
                      "Levels": [{"itemLevelNamed": "Cherry Bomb", "sprt": "grid/bombs/cherry_bomb",
                                  "Localizations": []}]})",
                              "Levels[0].Localizations: a level needs at least one side"}),
    [](const auto& each) { return each.param.name; });

}  // namespace
