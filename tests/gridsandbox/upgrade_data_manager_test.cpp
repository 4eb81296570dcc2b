/*
 * Checks how item unlocks are stored in the preferences, read back and protected when the stored
 * text is damaged. A test writes a save, builds a new manager that reads it, and then asks which
 * levels are open, which warnings were given and which copies were kept. Preferences outlive a
 * manager, so building one after another stands for moving from scene to scene within a run.
 * Damage may cost the player as little as possible: a bad record affects one item, and a bad save
 * falls back to the starting locks.
 */
#include "gridsandbox/upgrade_data_manager.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/storage/preferences.h"
#include "harness/temporary_folder.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

/// A manager as a new scene would have it, in a world without a grid room.
Ref<UpgradeDataManager> FreshManager(TestGame& game, std::string_view catalogue = R"(["dummy"])") {
  // The old manager has to be fully gone before the new one is built, hence the frame after
  // Destroy. On the first call there may be none.
  if (UpgradeDataManager::Exists()) UpgradeDataManager::Instance()->object().Destroy();
  game.RunFrames(1);
  // The catalogue is pasted in as raw JSON. The daily list has two entries: day 0 gives level 2 of
  // the dummy, day 1 gives level 1 of the robot.
  game.Build(fmt::format(R"({{"components": {{"UpgradeDataManager": {{"catalogue": {}, "ItemKMLock": ["A", "B"],
    "DailyDatas": [{{"Item": "dummy", "itemLevel": 2}}, {{"Item": "robot", "itemLevel": 1}}]}}}}}})",
                         catalogue));
  return UpgradeDataManager::Instance();
}

/// The warnings that speak of the save.
std::vector<std::string> AboutTheSave(const TestGame& game) {
  std::vector<std::string> about;
  std::ranges::copy_if(game.Warnings(), std::back_inserter(about),
                       [](const std::string& line) { return line.find("upgradeSave") != std::string::npos; });
  return about;
}

TEST(UpgradeData, DailyGrantsAreSavedAndNeverLockAnItemWithoutARecord) {
  TestGame game;
  FreshManager(game)->UpdateItemDaily(0);
  const auto store = FreshManager(game);
  // None of these days may alter the save: day 1 names the robot, which this catalogue lacks, and
  // 2 and -1 lie outside the list of two.
  for (const int day : {1, 2, -1}) store->UpdateItemDaily(day);
  EXPECT_EQ(prefs::GetString("upgradeSave"),
            R"({"dataSaved":[{"wpID":1,"unlockedLevels":[0,3,2],"selectedLevel":0}]})");
  EXPECT_EQ(prefs::GetString("Item_KM_Active"), "A,B");
  EXPECT_TRUE(store->ItemKMLockHasActive("B"));

  // Starts as true so that the check also proves that the callback was called.
  bool answer = true;
  store->UpgradeItem(ItemHandle::Named("robot"), 2, [&](bool bought) { answer = bought; });
  EXPECT_FALSE(answer);
  EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("robot"), 2));
}

TEST(UpgradeData, ASaveMayLackKeysOrHaveOthersAndItsLastRecordCounts) {
  TestGame game;
  // Both records are for item 1. The open levels come from the second, so level 0 is closed, while
  // the selected level 2 stands only in the first and survives because the second has none. The
  // unknown keys x and y are passed over.
  prefs::SetString("upgradeSave",
                   R"({"dataSaved":[{"wpID":1,"selectedLevel":2},{"wpID":1,"unlockedLevels":[1],"x":0}],"y":1})");
  const auto store = FreshManager(game);
  EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1));
  EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 0));
  EXPECT_EQ(store->GetLevel(1), 2);

  prefs::SetString("list", "A,,B");
  // An empty entry between two commas is kept, but a key that is absent gives an empty list and
  // not one empty string.
  EXPECT_EQ(store->LoadListFromPlayerPrefs("list"), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_TRUE(store->LoadListFromPlayerPrefs("absent").empty());
}

TEST(UpgradeData, EachUnreadableSaveIsKeptAsideAndTheStartingPackageServes) {
  TestGame game;
  // One save is cut off, one is a list where a map belongs, and one has a map where the list of
  // records belongs.
  const std::string damaged[] = {"{\"dataSaved\":[{", "[]", R"({"dataSaved":{"wpID":1}})"};
  const std::string kept[] = {"upgradeSave.unreadable", "upgradeSave.unreadable-2", "upgradeSave.unreadable-3"};
  for (const std::string& save : damaged) {
    prefs::SetString("upgradeSave", save);
    // As each scene's manager reads it.
    for (int scene = 0; scene < 2; ++scene) {
      const auto store = FreshManager(game);
      EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 0));
      EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1));
    }
  }
  const std::vector<std::string> warnings = AboutTheSave(game);
  ASSERT_EQ(warnings.size(), std::size(damaged));
  for (size_t save = 0; save < std::size(damaged); ++save) {
    EXPECT_EQ(prefs::GetString(kept[save]), damaged[save]);
    // Named once a run, by its key alone, with where it is kept.
    EXPECT_THAT(warnings[save], testing::HasSubstr(fmt::format("kept as \"{}\"", kept[save])));
  }
  EXPECT_FALSE(prefs::Has("upgradeSave.unreadable-4"));
  // The warnings must not repeat what the save contains.
  EXPECT_THAT(warnings, testing::Each(testing::Not(testing::HasSubstr("dataSaved"))));
}

TEST(UpgradeData, ASaveThatHoldsNothingToKeepIsNotSaidToBeKept) {
  // A null holds nothing, and the two numbers are too large for a double, so there is no value to
  // copy aside.
  for (const char* stored : {"null", "1e999", "-2e400"}) {
    SCOPED_TRACE(stored);
    const harness::TemporaryFolder folder;
    // Written straight into the file, because SetString could only store a text. The temporary
    // stream closes at the end of this statement, so the file is complete before the game opens
    // it.
    std::ofstream(folder.Path() / "preferences.json") << fmt::format(R"({{"upgradeSave": {}}})", stored);
    TestGame game({.dataFolder = folder.Path()});
    const auto store = FreshManager(game);
    EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1));
    EXPECT_FALSE(prefs::Has("upgradeSave.unreadable"));
    const std::vector<std::string> warnings = AboutTheSave(game);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings[0],
                testing::AllOf(testing::HasSubstr("not readable"), testing::Not(testing::HasSubstr("kept"))));
  }
}

TEST(UpgradeData, ARecordThatCannotBeReadLosesOnlyItsOwnItemsPurchasesAndIsNamed) {
  // The second record, of the robot (item 2), is bad; the dummy's first keeps its bought level 1.
  const std::tuple<const char*, const char*, const char*> bad[] = {
      {"a level that is not whole", R"({"wpID":2,"unlockedLevels":[0,1.5,2]})", "Record 2 (item 2)"},
      {"a level too large to hold", R"({"wpID":2,"unlockedLevels":[0,1e999]})", "Record 2 (item 2)"},
      {"levels as a text", R"({"wpID":2,"unlockedLevels":"0,1"})", "Record 2 (item 2)"},
      {"an item number as a text", R"({"wpID":"2","unlockedLevels":[0,1]})", "Record 2 of"},
      {"an item number too large to hold", R"({"wpID":2e999,"unlockedLevels":[0,1]})", "Record 2 of"},
      {"a record that is not a map", "[2,[0,1]]", "Record 2 of"},
  };
  // If the item number itself cannot be read, the warning can only give the record's place in the
  // list.
  for (const auto& [kind, record, named] : bad) {
    SCOPED_TRACE(kind);
    TestGame game;
    const ItemHandle dummy = ItemHandle::Named("dummy");
    const ItemHandle robot = ItemHandle::Named("robot");
    const std::string save = fmt::format(R"({{"dataSaved":[{{"wpID":1,"unlockedLevels":[0,3,1]}},{}]}})", record);
    prefs::SetString("upgradeSave", save);
    // The robot has to be in the catalogue here, because an item without a record there counts as
    // unlocked and would hide the loss.
    const auto store = FreshManager(game, R"(["dummy", "robot"])");
    EXPECT_TRUE(store->itemHasUnlocked(dummy, 1));
    EXPECT_FALSE(store->itemHasUnlocked(dummy, 2));
    EXPECT_TRUE(store->itemHasUnlocked(robot, 0));
    EXPECT_FALSE(store->itemHasUnlocked(robot, 1));
    // What the record held stays to be looked at when a purchase has replaced the save.
    EXPECT_EQ(prefs::GetString("upgradeSave.unreadable"), save);
    const std::vector<std::string> warnings = AboutTheSave(game);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings[0], testing::HasSubstr(named));
    EXPECT_THAT(warnings[0], testing::HasSubstr("starting locks"));
  }
}

TEST(UpgradeData, AnItemThatTheSaveLacksKeepsItsStartingLocks) {
  TestGame game;
  // The saves have no list, an empty list, and a record for an item that the catalogue does not
  // have. These are readable saves, so the dummy simply keeps level 0 open and level 1 locked.
  for (const std::string save : {"{}", R"({"dataSaved":[]})", R"({"dataSaved":[{"wpID":99,"unlockedLevels":[]}]})"}) {
    prefs::SetString("upgradeSave", save);
    const auto store = FreshManager(game);
    EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 0)) << save;
    EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1)) << save;
  }
}

TEST(UpgradeData, ALockLiftedOutsideTheRoomLastsForTheNextVisitOnly) {
  TestGame game(kStart);
  // The reward is given before the room is loaded, so it has to be carried over to the manager
  // there. The first visit uses it up, and the second load finds the lock closed again.
  FreshManager(game)->UpdateItemReward("Disco Dummy");
  game.Load(kGridRoom);
  EXPECT_TRUE(UpgradeDataManager::Instance()->itemHasReWardunlocked("Disco Dummy"));
  game.Load(kGridRoom);
  EXPECT_FALSE(UpgradeDataManager::Instance()->itemHasReWardunlocked("Disco Dummy"));
}

}  // namespace
