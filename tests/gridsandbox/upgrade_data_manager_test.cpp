#include "gridsandbox/upgrade_data_manager.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/storage/preferences.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

/// A manager as a new scene would have it, in a world without a grid room.
Ref<UpgradeDataManager> FreshManager(TestGame& game) {
  if (UpgradeDataManager::Exists()) UpgradeDataManager::Instance()->object().Destroy();
  game.RunFrames(1);
  game.Build(R"({"components": {"UpgradeDataManager": {"catalogue": ["dummy"], "ItemKMLock": ["A", "B"],
    "DailyDatas": [{"Item": "dummy", "itemLevel": 2}, {"Item": "robot", "itemLevel": 1}]}}})");
  return UpgradeDataManager::Instance();
}

TEST(UpgradeData, DailyGrantsAreSavedAndNeverLockAnItemWithoutARecord) {
  TestGame game;
  FreshManager(game)->UpdateItemDaily(0);
  const auto store = FreshManager(game);
  for (const int day : {1, 2, -1}) store->UpdateItemDaily(day);
  EXPECT_EQ(prefs::GetString("upgradeSave"),
            R"({"dataSaved":[{"wpID":1,"unlockedLevels":[0,3,2],"selectedLevel":0}]})");
  EXPECT_EQ(prefs::GetString("Item_KM_Active"), "A,B");
  EXPECT_TRUE(store->ItemKMLockHasActive("B"));

  bool answer = true;
  store->UpgradeItem(ItemHandle::Named("robot"), 2, [&](bool bought) { answer = bought; });
  EXPECT_FALSE(answer);
  EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("robot"), 2));
}

TEST(UpgradeData, ASaveMayLackKeysOrHaveOthersAndItsLastRecordCounts) {
  TestGame game;
  prefs::SetString("upgradeSave",
                   R"({"dataSaved":[{"wpID":1,"selectedLevel":2},{"wpID":1,"unlockedLevels":[1],"x":0}],"y":1})");
  const auto store = FreshManager(game);
  EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1));
  EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 0));
  EXPECT_EQ(store->GetLevel(1), 2);

  prefs::SetString("list", "A,,B");
  EXPECT_EQ(store->LoadListFromPlayerPrefs("list"), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_TRUE(store->LoadListFromPlayerPrefs("absent").empty());
}

TEST(UpgradeData, AnUnreadableSaveIsKeptAsideAndTheStartingPackageServes) {
  TestGame game;
  for (const std::string damaged : {"{\"dataSaved\":[{", "[]", R"({"dataSaved":[{"wpID":"one"}]})"}) {
    prefs::SetString("upgradeSave", damaged);
    const auto store = FreshManager(game);
    EXPECT_EQ(prefs::GetString("upgradeSave.unreadable"), damaged);
    EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 0));
    EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1));
  }
  // Named once a run, by its key alone.
  EXPECT_EQ(std::ranges::count_if(
                game.Warnings(), [](const std::string& line) { return line.find("upgradeSave") != std::string::npos; }),
            1);
  EXPECT_THAT(game.Warnings(), testing::Each(testing::Not(testing::HasSubstr("dataSaved"))));
}

TEST(UpgradeData, AnItemThatTheSaveLacksKeepsItsStartingLocks) {
  TestGame game;
  for (const std::string save : {"{}", R"({"dataSaved":[]})", R"({"dataSaved":[{"wpID":99,"unlockedLevels":[]}]})"}) {
    prefs::SetString("upgradeSave", save);
    const auto store = FreshManager(game);
    EXPECT_TRUE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 0)) << save;
    EXPECT_FALSE(store->itemHasUnlocked(ItemHandle::Named("dummy"), 1)) << save;
  }
}

TEST(UpgradeData, ALockLiftedOutsideTheRoomLastsForTheNextVisitOnly) {
  TestGame game(kStart);
  FreshManager(game)->UpdateItemReward("Disco Dummy");
  game.Load(kGridRoom);
  EXPECT_TRUE(UpgradeDataManager::Instance()->itemHasReWardunlocked("Disco Dummy"));
  game.Load(kGridRoom);
  EXPECT_FALSE(UpgradeDataManager::Instance()->itemHasReWardunlocked("Disco Dummy"));
}

}  // namespace
