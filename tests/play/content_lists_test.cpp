// Content lists that the game picks from, counts round or reads by place, emptied: each is refused when it is read,
// naming the file, and nothing crashes.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/launch.h"
#include "engine/value.h"
#include "support/changed_content.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// One shipped file replaced whole by `contents`, in a game that is only launched and left to run,
// with no scene loaded by the test.
struct EmptyList {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  const char* file;  // below the content folder
  const char* contents;
  // Has to start where the complaint goes on after the file's name and ": ", since the two are
  // joined and looked for as one text.
  const char* complaint;
};

// GoogleTest finds this overload by the type of its argument and prints the case with it;
// otherwise it would show the struct as raw bytes.
void PrintTo(const EmptyList& list, std::ostream* out) { *out << list.file; }

class EmptyContentList : public testing::TestWithParam<EmptyList> {};

TEST_P(EmptyContentList, IsRefusedNamingTheFile) {
  constexpr float kPlaySeconds = 6;  // past the staged load of every native card
  // Declared before the game and outside the try block, so it is destroyed after the game that
  // reads from its path.
  const ChangedContent content(GetParam().file, GetParam().contents);
  // Filled in one of two ways: from the errors of a game that kept running, or from the exception
  // that ended the launch. If neither happens it stays empty and the match at the end fails, so a
  // list that is quietly accepted does not pass.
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

/// A list field of a shipped file, given other entries or none at all, and the scene that reads it.
struct CutList {
  const char* name;
  const char* file;   // below the content folder
  const char* field;  // none for the whole file
  // Any JSON value and not only a list, as `null` in PlovikTabsNull shows. Where `field` is none
  // it is the text of the whole file.
  const char* given;  // in place of the shipped list
  int scene;
  const char* complaint;
};

void PrintTo(const CutList& list, std::ostream* out) { *out << list.file << " " << list.field; }

/// The shipped file with the list that follows the key `field` replaced by `given`.
std::string WithListReplaced(const CutList& list) {
  if (list.field == nullptr) return list.given;
  std::stringstream shipped;
  shipped << std::ifstream(app::ContentFolder() / list.file).rdbuf();
  std::string text = shipped.str();
  // The quotes on both sides keep a short field such as `Star` from matching inside a longer key.
  // The key ends with the opening bracket, so the shipped file must write the field with one space
  // after the colon and the bracket on the same line. Only the first such list is changed.
  const std::string key = fmt::format("\"{}\": [", list.field);
  const size_t start = text.find(key);
  // The unchanged text is the sign of a missing field; the test looks for `given` in the result
  // before it starts a game.
  if (start == std::string::npos) return text;
  size_t end = start + key.size();
  // Looks for the bracket that closes the list, stepping over lists within it: for `[1, [2], 3]`
  // the depth goes 1, 2, 1, 0. As `end` moves on before the depth is tested, it stops one past the
  // closing bracket. The list must be closed, and brackets inside strings are counted too, so they
  // have to balance.
  for (int depth = 1; depth > 0; ++end) depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
  // Starts at the opening bracket, the last character of the key, so both brackets go and the name
  // stays. With `"a": [1], "b": 2` and the field `a`, the key is 6 long and starts at 0, `end`
  // comes to 8, and the 3 characters from 5 on are replaced; given `null`, that makes `"a": null,
  // "b": 2`.
  return text.replace(start + key.size() - 1, end - (start + key.size() - 1), list.given);
}

class CutContentList : public testing::TestWithParam<CutList> {};

TEST_P(CutContentList, IsRefusedAtLoadNamingTheFileAndTheField) {
  const CutList& list = GetParam();
  const std::string changed = WithListReplaced(list);
  ASSERT_NE(changed.find(list.given), std::string::npos) << "the shipped file has no such list";
  const ChangedContent content(list.file, changed);
  std::vector<std::string> complaints;
  // A list that is read at launch throws from the constructor, before any scene can be loaded; one
  // that is read by a later scene is reported among the errors while the game runs on.
  try {
    harness::Game game({.contentFolder = content.Path(), .echoLog = false});
    game.Load(list.scene);
    game.Wait(2);  // past the cells and screens that are made once the scene runs
    // Taken before the start scene is loaded again, so that the second call tells only of what
    // went wrong after the refusal.
    complaints = game.TakeErrors();
    game.Load(0);  // and the game goes on
    game.Wait(1);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  } catch (const engine::DataError& refusal) {  // in the start scene, at launch
    // A refused launch leaves no game to go on with, so here the message is all there is to check.
    complaints.emplace_back(refusal.what());
  }
  // Both parts must stand in the same complaint, but not side by side: the path to the component
  // or the entry may come between them.
  EXPECT_THAT(complaints, Contains(AllOf(HasSubstr(std::string(list.file) + ": "), HasSubstr(list.complaint))));
}

// The cases cover lists that are too short, entries that are null, lists that must be as long as
// another one, and levels that an item does not have. Some of the texts carry numbers from the
// shipped content: HelpPages expects 7 because that is how many markers help.json has, and
// DailyLevel expects the levels 0 to 2 of the missile. A change to that content needs the same
// change here.
INSTANTIATE_TEST_SUITE_P(
    Content, CutContentList,
    testing::Values(CutList{"PlovikTabs", "templates/plovik/scene/display.json", "ItemCategories", "[]", kPlovik,
                            "Plovik::ItemBarController.ItemCategories needs 1 entry at least, and has 0"},
                    CutList{"PlovikTabsNull", "templates/plovik/scene/display.json", "ItemCategories", "null", kPlovik,
                            "ItemCategories: expected a list, found null"},
                    CutList{"KelmarTabEmpty", "templates/kelmar/scene/display.json", "ItemCategories",
                            R"(["Character items", null])", kKelmar,
                            "entry 1 of Kelmar::ItemBarController.ItemCategories is empty"},
                    CutList{"Backgrounds", "templates/grid/ui/hud.json", "backgrounds", "[]", kGridRoom,
                            "ChoiseBackgroundModule.backgrounds needs 4 entries at least, and has 0"},
                    CutList{"BackgroundButtons", "templates/grid/ui/hud.json", "selectedButttons",
                            R"(["Backdrop lab"])", kGridRoom,
                            "ChoiseBackgroundModule.selectedButttons needs 4 entries at least, and has 1"},
                    CutList{"LevelSprites", "templates/grid/ui/level_cell.json", "levelSprites", "[]", kGridRoom,
                            "ItemUpdateElement.levelSprites needs 1 entry at least, and has 0"},
                    CutList{"UnlockSprites", "templates/grid/ui/unlock_popup.json", "levelSprite", "[null]", kGridRoom,
                            "entry 0 of UnlockPopupController.levelSprite is empty"},
                    CutList{"SideGrids", "scenes/grid_room.json", "localizationGrids",
                            R"(["CenterCells", "CeilingCells"])", kGridRoom,
                            "SpawnItemController.localizationGrids needs 5 entries at least, and has 2"},
                    CutList{"BottomSpawns", "scenes/grid_room.json", "spawnsBottom", R"(["springs", null])", kGridRoom,
                            "entry 1 of AutoPlacementController.spawnsBottom is empty"},
                    CutList{"LevelStars", "templates/grid/ui/level_cell.json", "Star", R"(["star1", null])", kGridRoom,
                            "entry 1 of ItemUpdateElement.Star is empty"},
                    CutList{"GridSteps", "templates/grid/ui/tutorial.json", "totalButtons", "[]", kGridRoom,
                            "TutorialController.totalButtons needs 1 entry at least, and has 0"},
                    CutList{"CarPages", "scenes/car_menu.json", "Contents", R"(["stagePage"])", kCarMenu,
                            "MainMenu.Contents needs 2 entries at least, and has 1"},
                    CutList{"CarTabMarks", "scenes/car_menu.json", "tabMarks", "[]", kCarMenu,
                            "MainMenu.tabMarks needs 2 entries at least, and has 0"},
                    CutList{"CarStages", "scenes/car_menu.json", "Stages", R"(["Countryside"])", kCarMenu,
                            "MainMenu.Stages needs 2 entries at least, and has 1"},
                    CutList{"CarTemplates", "scenes/car_course.json", "objectPrefabs", "[]", kCarCourse,
                            "ObjectManager.objectPrefabs needs 1 entry at least, and has 0"},
                    CutList{"HelpPages", "templates/controls/help.json", "tutorialObjects", R"(["page1"])", kPlovik,
                            "TutorialController.tutorialObjects needs as many entries as markers has, 7, and has 1"},
                    CutList{"HelpMarkers", "templates/controls/help.json", "markers", "[null]", kPlovik,
                            "entry 0 of Plovik::TutorialController.markers is empty"},
                    CutList{"FreeShopCells", "templates/shell/shop_popup.json", "ListItemFrees", R"(["Free1"])", kStart,
                            "PopupShopConTroller.ListItemFrees needs as many entries as ListItemLock has"},
                    // A tab's items, which the bar, the upgrade centre and the starting package include.
                    CutList{"NullGridTab", "data/grid/tabs/characters.json", nullptr, "null", kGridRoom,
                            "entry 0 of UpgradeDataManager.catalogue is empty, and every entry is needed"},
                    CutList{"NullEntryOfGridTab", "data/grid/tabs/titans.json", nullptr, R"(["titan_owl", null])",
                            kGridRoom, "of UpgradeDataManager.catalogue is empty"},
                    // Lists read by a level that a line names.
                    CutList{"DailyLevel", "data/grid/daily.json", nullptr, R"([{"Item": "missile", "itemLevel": 9}])",
                            kGridRoom, "[0].itemLevel: missile has the levels 0 to 2, and no level 9"},
                    CutList{"FreeShopLevel", "templates/shell/shop_popup.json", "ListItemLock",
                            R"([{"itemObject": "dummy", "Level": -1}])", kStart,
                            "ListItemLock[0].Level: dummy has the levels 0 to 3, and no level -1"}),
    [](const auto& each) { return each.param.name; });

}  // namespace
