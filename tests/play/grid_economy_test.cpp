/*
 * Plays the grid room through its buttons and checks what gold, prices, locks, the save and
 * reloads do. Each test builds its own GridRoom and reads the results from singletons such as
 * GameManager and UpgradeDataManager, or from what the screen shows. Loading the room again
 * replaces the manager, so the tests ask for Instance() afresh instead of keeping it. SetGold puts
 * the wallet at an exact sum just before a purchase, so that the remainder tells what was charged.
 */
#include <set>

#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/coin_collection.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/screens/unlock_popup_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/loadscene_controller.h"
#include "support/adverts.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

// Adds the difference, so any balance will do: with 500 held and 150 wanted, it adds -350.
void SetGold(int total) { GameManager::Instance()->AddGold(total - GameManager::totalGold()); }

TEST(GridCoins, AWalkerSetsABombOffAndTheHitsPayOnArrival) {
  GridRoom room;
  const auto bomb = room.Place("Cherry Bomb", localization::bottom, 2);
  room.AddWalker({0, -3.5})->moveLeft = false;
  const int health = GridRoom::LimbHealth();
  ASSERT_TRUE(room.WaitUntil([&] { return !bomb; }, 4));
  EXPECT_LE(GridRoom::LimbHealth(), health - 250);
  EXPECT_EQ(CoinCollection::Instance()->currentCoinWorking, 5);
  // After 1.8 seconds the hits' coins are still on their way, so the total is 500. By 2.1 seconds
  // they have landed, and the counter reads 30 more.
  room.Wait(1.8F);
  EXPECT_EQ(GameManager::totalGold(), 500);
  room.Wait(0.3F);
  EXPECT_TRUE(room.Shows("530"));
}

TEST(GridCoins, TheFirstCoinsComeOnceAndTheWalletStopsAtZero) {
  GridRoom room;
  // Takes far more than the wallet holds. The single zero at the end then shows that the balance
  // has a floor, that a second load brings no new first coins, and that a coin spawned with 0 pays
  // nothing.
  GameManager::Instance()->AddGold(-9999);
  room.Load(kGridRoom);
  CoinCollection::Instance()->SpawnCoin({}, 0);
  room.Wait(2.1F);
  EXPECT_EQ(GameManager::totalGold(), 0);
}

TEST(GridUpgrades, ABoughtLevelGetsACellThatSurvivesARestart) {
  const TemporaryFolder saves;
  {
    // The inner block ends this room before the second one opens the same folder, so the level can
    // only come from the save.
    GridRoom room({.dataFolder = saves.Path()});
    EXPECT_THROW(room.Press("Builder Dummy"), std::runtime_error);
    SetGold(150);
    room.Press("Upgrades");
    EXPECT_TRUE(GameManager::IsEditing());
    room.Press("Buy Builder Dummy");
    EXPECT_EQ(GameManager::totalGold(), 0);
    room.Wait(0.5F);
    EXPECT_TRUE(room.Shows("Unlocked!"));
    room.Press("Claim");
    room.Wait(0.6F);
    room.Press("Back");
    EXPECT_FALSE(GameManager::IsEditing());
    EXPECT_TRUE(room.Place("Builder Dummy", localization::center));
    EXPECT_EQ(adverts::Logged(room, "ItemUnlocked").size(), 1U);
  }
  GridRoom room({.dataFolder = saves.Path()});
  EXPECT_TRUE(room.Place("Builder Dummy", localization::center));
}

TEST(GridUpgrades, OneCoinShortTheVideoIsOffered) {
  GridRoom room;
  room.Wait(2);
  SetGold(149);
  room.Press("Upgrades");
  room.Press("Buy Builder Dummy");
  room.Press("RewardCancel");
  EXPECT_TRUE(room.Shows("Claim reward failed!"));
  EXPECT_EQ(GameManager::totalGold(), 149);
  room.Press("Buy Builder Dummy");
  adverts::AcceptVideoOffer(room);
  // The video pays 1000 on top of the 149. It does not buy the level, which stays locked although
  // the wallet now covers its price of 150.
  EXPECT_EQ(GameManager::totalGold(), 1149);
  EXPECT_FALSE(UpgradeDataManager::Instance()->itemHasUnlocked(ItemHandle::Named("dummy"), 1));
}

TEST(GridUpgrades, EveryPricedLevelOfTheCatalogueIsOnSaleAtItsPrice) {
  GridRoom room;
  room.Press("Upgrades");
  for (const GridLevel& level : GridRoom::Catalogue()) {
    if (level.Data().coinToUpgrade == 0) continue;
    SCOPED_TRACE(level.Name());
    // One coin over the price, so that an overcharge shows. With the exact price, the wallet's
    // floor at zero would hide it.
    SetGold(level.Data().coinToUpgrade + 1);
    room.Press("Buy " + level.Name());
    EXPECT_EQ(GameManager::totalGold(), 1);
    EXPECT_TRUE(UpgradeDataManager::Instance()->itemHasUnlocked(level.item, level.index));
    UnlockPopupController::Instance()->ClosePanel();
  }
}

TEST(GridUpgrades, AnItemThatTheSaveLacksKeepsItsStartingLocks) {
  GridRoom room;
  // The cells on sale, but for the dummy's.
  const auto onSale = [&] {
    room.Load(kGridRoom);
    room.Press("Upgrades");
    std::set<std::string> cells;
    for (const harness::Control& control : room.Controls()) {
      if (control.name.starts_with("Buy ") && !control.name.ends_with(" Dummy")) cells.insert(control.name);
    }
    return cells;
  };
  const std::set<std::string> fresh = onSale();
  // Without this, two empty sets would count as equal below.
  ASSERT_GT(fresh.size(), 40U);
  // Empty, and from a build that knew of the dummy alone, whose Builder Dummy was bought.
  for (const char* save : {"{}", R"({"dataSaved":[]})", R"({"dataSaved":[{"wpID":1,"unlockedLevels":[0,1]}]})"}) {
    prefs::SetString("upgradeSave", save);
    EXPECT_EQ(onSale(), fresh) << save;
  }
  // The centre is still open under the last save, in which level 1, the Builder Dummy, is unlocked
  // and the Knight Dummy is not.
  std::vector<std::string> dummy;
  for (const harness::Control& control : room.Controls()) {
    if (control.name.starts_with("Buy ") && control.name.ends_with(" Dummy")) dummy.push_back(control.name);
  }
  EXPECT_THAT(dummy, testing::Contains("Buy Knight Dummy"));
  EXPECT_THAT(dummy, testing::Not(testing::Contains("Buy Builder Dummy")));
}

TEST(GridUpgrades, TheCentreSlidesAndLeavesAnEditPhaseOn) {
  GridRoom room;
  room.Edit();
  room.Press("Upgrades");
  room.Press("NextPage");
  // Pressed with no wait, while the slide to the next page still runs. The view must end at 1,
  // where NextPage was taking it.
  room.Press("PreviousPage");
  room.Wait(0.6F);
  EXPECT_FLOAT_EQ(FindObject("Pages")->Get<ui::ScrollView>()->NormalizedPosition().x, 1);
  room.Press("Back");
  EXPECT_TRUE(GameManager::IsEditing());
}

TEST(GridUpgrades, ATimeLockEndsByWaitingOrByAVideo) {
  GridRoom room;
  room.Wait(2);
  room.Press("Watch for Turbo Jack");
  room.RunFrames(2);
  adverts::CompleteRewardedView(room);
  EXPECT_EQ(SpawnItemController::Instance()->currentSelected.Name(), "hopper");

  // The lock ends at 90 seconds of play, so about 60.5 are left here, shown as 01:00.
  GameManager::Instance()->TimePlayRoom = 29.5F;
  room.RunFrames(1);
  EXPECT_TRUE(room.Shows("01:00"));
  EXPECT_THROW(room.Press("Disco Dummy"), std::runtime_error);
  GameManager::Instance()->TimePlayRoom = 90;
  EXPECT_TRUE(room.Place("Disco Dummy", localization::center));

  room.Press("Upgrades");
  room.Press("Watch for Powder Keg");
  room.RunFrames(2);
  adverts::CompleteRewardedView(room);
  room.Press("Back");
  EXPECT_TRUE(room.Place("Powder Keg", localization::bottom, 4));
}

TEST(GridReload, ThreeAreFreeAndTheFourthTakesAVideo) {
  GridRoom room;
  for (int reload = 1; reload <= 3; ++reload) {
    EXPECT_FALSE(FindObject("VideoMark"));
    const auto old = GameManager::Instance();
    room.Press("Reload");
    // The handle to the old manager turns null once its room is gone. The loader must have
    // finished too, or the next press could come in the middle of a load.
    ASSERT_TRUE(room.WaitUntil([&] { return !old && !LoadsceneController::Instance()->isLoading; }, 10));
    room.RunFrames(2);
  }
  EXPECT_TRUE(FindObject("VideoMark"));
  room.Press("Reload");
  room.RunFrames(2);
  adverts::CancelRewardedView(room);
  EXPECT_TRUE(room.Shows("Reward failed."));
}

TEST(GridIncome, BoughtItemsThatOnlyHoldOrSwellAVictimPayToo) {
  for (const char* level : {"Garrote", "Biohazard Gun"}) {
    // A new room for each level, so that the Garrote's coins cannot count for the Biohazard Gun.
    GridRoom room;
    room.OwnEverything();
    for (const float x : {-5.0F, 3.0F, 6.0F}) room.AddWalker({x, -3.4});
    const int before = prefs::GetInt("userGold");
    room.Place(level, localization::bottom, -1);
    EXPECT_TRUE(room.WaitUntil([&] { return prefs::GetInt("userGold") > before; }, 30)) << level;
  }
}

}  // namespace
