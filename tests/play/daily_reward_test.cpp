/*
 * Launches the game on chosen dates and checks which daily slots it offers, what a claim or a
 * watched video grants, and what is still known at the next launch. Visits that share a saves
 * folder stand for restarts, so each one ends, mostly by its own block, before the next begins.
 * The buttons count from 1, Claim for a free gift and Video for one behind an advert, while the
 * gift tables and the log count from 0. Several tests damage the stored records between visits and
 * expect the claims to be worked out from what remains. The last tests check the shop's tabs and
 * its video unlocks.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/ui/frame.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/rewards/item_daily.h"
#include "support/adverts.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// A launch on that date, played up to the open daily popup.
class Visit : public TestGame {
 public:
  // The date is handed in, so no test depends on the clock of the machine. An advert has to be
  // closed on every launch before the slots can be used.
  Visit(const TemporaryFolder& saves, Date date) : TestGame({.dataFolder = saves.Path(), .date = date}) {
    Wait(2.2F);
    Press("CloseAd");
  }

  /// The slots' buttons that work.
  std::vector<std::string> Offers() const {
    std::vector<std::string> names;
    for (const harness::Control& control : Controls()) {
      // Other buttons of the screen are left out. A test that expects a single name therefore also
      // says that no second slot is open.
      if (control.name.starts_with("Claim") || control.name.starts_with("Video")) names.push_back(control.name);
    }
    return names;
  }
};

// Counts from 0, so the button "Claim1" belongs to day 0. Each day has two gifts, a level of a
// grid item and a Kelmar item, and both must be owned.
bool OwnsGiftOf(size_t day) {
  const auto upgrades = UpgradeDataManager::Instance();
  const DailyData& gift = upgrades->DailyDatas.at(day);
  return upgrades->itemHasUnlocked(gift.Item, gift.itemLevel) &&
         upgrades->ItemKMLockHasActive(upgrades->ItemKMLock.at(day));
}

TEST(DailyReward, OneClaimADayIsFreeAndSurvivesARestart) {
  const TemporaryFolder saves;
  {
    Visit game(saves, {2025, 12, 31});
    // The date as one number, year, month and day: 2025 * 10000 + 12 * 100 + 31. It is there
    // before anything is claimed.
    EXPECT_EQ(prefs::GetInt("DaySave"), 20251231);
    EXPECT_THAT(game.Offers(), ElementsAre("Claim1"));
    EXPECT_FALSE(OwnsGiftOf(0));
    game.Press("Claim1");
    // The next slot opens at once, but only for a video, as the free claim of the day is used up.
    EXPECT_THAT(game.Offers(), ElementsAre("Video2"));
    EXPECT_THAT(adverts::Logged(game, "ItemUnlockedReward"), ElementsAre(R"({"ItemDaily":0})"));
  }
  {
    Visit game(saves, {2025, 12, 31});
    EXPECT_TRUE(OwnsGiftOf(0));
    EXPECT_THAT(game.Offers(), ElementsAre("Video2"));
  }
  for (const int day : {1, 2}) {  // A gift that is left lying is still the next one.
    const Visit game(saves, {2026, 1, day});
    EXPECT_THAT(game.Offers(), ElementsAre("Claim2"));
  }
}

TEST(DailyReward, ANewDayIsALaterDateNotAnotherDayNumber) {
  const TemporaryFolder saves;
  {
    Visit game(saves, {2025, 12, 29});
    game.Press("Claim1");
  }
  {
    // The same day of the month as the first visit, so comparing day numbers alone would miss that
    // a month has passed.
    Visit game(saves, {2026, 1, 29});
    EXPECT_THAT(game.Offers(), ElementsAre("Claim2"));
    game.Press("Claim2");
  }
  const Visit game(saves, {2026, 1, 28});  // The clock was put back: no free claim, and nothing claimed is lost.
  EXPECT_THAT(game.Offers(), ElementsAre("Video3"));
  EXPECT_TRUE(OwnsGiftOf(1));
  EXPECT_EQ(prefs::GetInt("DayTake"), 2);
}

TEST(DailyReward, DamagedDayRecordsAreNamedAndGiveNoSecondFreeClaimNorMissANewDay) {
  // Each entry holds the stored preferences, the date of the visit, the one button offered and the
  // key that a warning must name, or none where no warning may appear. The 20261315 in the third
  // would be a month 13, and the 12 in the fourth is more than the seven slots.
  const std::tuple<const char*, Date, const char*, const char*> visits[] = {
      // Slot 1 was claimed on the 15th.
      {R"({"DaySave": 20260115, "DayPlay": 1, "DayTake": 1, "today": -1, "todayDate": 20260115})",
       {2026, 1, 15},
       "Video2",
       "today"},
      {R"({"DaySave": 20260115, "DayPlay": 1, "DayTake": 1, "today": 40, "todayDate": 20260115})",
       {2026, 1, 15},
       "Video2",
       "today"},
      {R"({"DaySave": 20260115, "DayPlay": 1, "DayTake": 1, "today": 15, "todayDate": 20261315})",
       {2026, 1, 16},
       "Claim2",
       "todayDate"},
      {R"({"DaySave": 20260115, "DayPlay": 12, "DayTake": 12, "today": 15, "todayDate": 20260115})",
       {2026, 1, 16},
       "Claim1",
       "DayTake"},
      // A save from before whole dates, opened with the clock put back.
      {R"({"DaySave": 20260125, "DayPlay": 1, "DayTake": 1, "today": 25})", {2026, 1, 20}, "Video2", nullptr},
      // The same, the free claim of the day taken and the day of the month damaged since.
      {R"({"DaySave": 20260115, "DayPlay": 3, "DayTake": 3, "dayPlayTotal": 2, "today": "x"})",
       {2026, 1, 15},
       "Video4",
       "today"},
  };
  for (const auto& [stored, date, offer, named] : visits) {
    const TemporaryFolder saves;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the game is launched.
    std::ofstream(saves.Path() / "preferences.json") << stored;
    const Visit game(saves, date);
    EXPECT_THAT(game.Offers(), ElementsAre(offer)) << stored;
    if (named != nullptr) {
      // The quotes belong to the search: without them a warning about `todayDate` would pass for
      // one about `today`.
      EXPECT_THAT(game.Warnings(), testing::Contains(testing::HasSubstr(fmt::format("\"{}\"", named)))) << stored;
    } else {
      EXPECT_THAT(game.Warnings(), testing::IsEmpty()) << stored;
    }
  }
}

TEST(DailyReward, ADamagedRecordNeverOffersAgainAClaimMadeTodayNorLosesOne) {
  const Value text("x");
  // Each inner list is damage done together, after slot 1 has been claimed. The entries with
  // several keys take away records that could stand in for one another. All of them must lead to
  // the same offers: 8 is one more than there are slots, and 20261340 has neither a real month nor
  // a real day.
  const std::vector<std::vector<std::pair<const char*, Value>>> damages = {
      {{"DayTake", text}},
      {{"DayTake", 8}},
      {{"DayTake", -1}},
      {{"DayPlay", text}},
      {{"DayPlay", -1}},
      {{"DaySave", text}},
      {{"DaySave", -1}},
      {{"DaySave", 20261340}},
      {{"dayPlayTotal", text}},
      {{"dayPlayTotal", -1}},
      {{"dayPlayTotal", 8}},
      {{"today", text}},
      {{"todayDate", text}},
      {{"DayTake", text}, {"DayPlay", 8}},
      // Only the Kelmar gifts tell how far the claims have gone.
      {{"DayTake", -1}, {"DayPlay", text}, {"dayPlayTotal", text}, {"DaySave", text}},
      {{"DayTake", {}}, {"DayPlay", {}}},
      // The claim's date tells that the day was counted.
      {{"today", text}, {"todayDate", {}}},
      {{"today", {}}, {"todayDate", {}}},
      {{"today", -1}, {"todayDate", text}},
      // Nothing tells when the day was counted.
      {{"DayTake", -1},
       {"DayPlay", text},
       {"dayPlayTotal", text},
       {"DaySave", text},
       {"today", text},
       {"todayDate", text}},
  };
  for (const auto& damage : damages) {
    std::string damaged;
    for (const auto& [key, value] : damage) damaged += fmt::format("{}: {}; ", key, value.ToJson());
    const TemporaryFolder saves;
    {
      Visit game(saves, {2026, 2, 10});
      game.Press("Claim1");
      // Written after the claim, so that it replaces what the claim has just recorded.
      for (const auto& [key, value] : damage) prefs::SetRaw(key, value);
    }
    {
      Visit game(saves, {2026, 2, 10});
      EXPECT_THAT(game.Offers(), ElementsAre("Video2")) << damaged;
      // Presses nothing when the offers are right. Should a free claim be offered again, it is
      // taken, and the checks of the next day then show what it did to the log and the gifts.
      for (const std::string& offer : game.Offers()) {
        if (offer.starts_with("Claim")) game.Press(offer);
      }
    }
    Visit game(saves, {2026, 2, 11});
    EXPECT_THAT(game.Offers(), ElementsAre("Claim2")) << damaged;
    game.Press("Claim2");
    // The log carries over from visit to visit, so it must hold one entry for each of the two
    // claims, with none lost or repeated.
    EXPECT_THAT(adverts::Logged(game, "ItemUnlockedReward"), ElementsAre(R"({"ItemDaily":0})", R"({"ItemDaily":1})"))
        << damaged;
    const auto& gifts = UpgradeDataManager::Instance()->ItemKMLock;
    // The gifts are kept as one text, joined by commas in the order they were claimed.
    EXPECT_EQ(prefs::GetString("Item_KM_Active"), gifts.at(0) + "," + gifts.at(1)) << damaged;
    EXPECT_EQ(prefs::GetInt("DayTake"), 2) << damaged;
  }
}

TEST(DailyReward, WhenNoRecordTellsWhatWasClaimedNothingIsFreeUntilTheNextDay) {
  const TemporaryFolder saves;
  {
    Visit game(saves, {2026, 2, 10});
    game.Press("Claim1");
    // Besides the two counts this spoils the list of claimed Kelmar gifts, from which the claims
    // could otherwise be told.
    for (const char* key : {"DayTake", "DayPlay", "Item_KM_Active"}) prefs::SetRaw(key, Value(-1));
  }
  {
    Visit game(saves, {2026, 2, 10});
    // The slots start again from the first, but it costs a video, because this day has already
    // been counted.
    EXPECT_THAT(game.Offers(), ElementsAre("Video1"));
  }
  Visit game(saves, {2026, 2, 11});
  EXPECT_THAT(game.Offers(), ElementsAre("Claim1"));
}

TEST(DailyReward, VideosRunAheadOfTheDaysUpToTheSeventh) {
  const TemporaryFolder saves;
  {
    Visit game(saves, {2026, 3, 1});
    game.Press("Claim1");
    game.Press("Video2");
    // A view that is broken off grants nothing and leaves the button in place: the loop presses
    // Video2 again.
    adverts::CancelRewardedView(game);
    EXPECT_FALSE(OwnsGiftOf(1));
    // Slot 1 was free, so the days 1 to 6 here are the buttons Video2 to Video7.
    for (size_t day = 1; day < 7; ++day) {
      game.Press("Video" + std::to_string(day + 1));
      adverts::CompleteRewardedView(game);
      EXPECT_TRUE(OwnsGiftOf(day));
    }
  }
  const Visit game(saves, {2026, 3, 2});
  // A new day brings no free claim once all seven slots are taken.
  EXPECT_TRUE(game.Offers().empty());
  EXPECT_EQ(prefs::GetInt("DayPlay"), 7);
  EXPECT_EQ(adverts::Logged(game, "ItemUnlockedReward").size(), 7U);
}

TEST(DailyReward, EverySlotShowsBothItsGifts) {
  const TemporaryFolder saves;
  const Visit game(saves, {2026, 3, 1});
  const auto tables = UpgradeDataManager::Instance();
  // Slots and tables are matched by position, which needs FindAll to return the slots in the order
  // of the days.
  for (size_t day = 0; const auto& slot : FindAll<ItemDaily>()) {
    const DailyData& gift = tables->DailyDatas.at(day);
    EXPECT_TRUE(game.Shows(gift.Item->Levels.at(gift.itemLevel).itemLevelNamed)) << day;
    EXPECT_TRUE(game.Shows(tables->ItemKMLock.at(day))) << day;
    EXPECT_FALSE(slot->kelmarPicture->object().Children().empty()) << day;
    ++day;
  }
}

TEST(DailyReward, EveryKelmarGiftIsAnItemOfThatBar) {
  const Sandbox game(kKelmar);
  // The table holds plain names, so each one has to match an item name in the Kelmar bar exactly.
  for (const std::string& gift : UpgradeDataManager::Instance()->ItemKMLock) {
    EXPECT_THAT(game.Items(), testing::Contains(testing::Field(&controls::Item::itemName, gift))) << gift;
  }
}

TEST(Shop, EachTabShowsItsOwnEntries) {
  TestGame game(kStart);
  game.Press("Shop");
  // The columns say whether the tab shows bundles, titans and free entries; one known object
  // stands for each group.
  const std::tuple<const char*, bool, bool, bool> tabs[] = {{"AllTab", true, true, true},
                                                            {"BundleTab", true, false, false},
                                                            {"TitanTab", false, true, false},
                                                            {"FreeTab", false, false, true}};
  for (const auto& [tab, bundles, titans, free] : tabs) {
    game.Press(tab);
    EXPECT_EQ(FindObject("DailyBundle") != nullptr, bundles) << tab;
    EXPECT_EQ(FindObject("Riveter") != nullptr, titans) << tab;
    EXPECT_EQ(FindObject("Free1") != nullptr, free) << tab;
  }
}

TEST(Shop, AWatchedVideoUnlocksItsLevelForTheNextGridRoom) {
  TestGame game(kStart);
  const std::string level = UpgradeDataManager::Instance()->ListItemReward.front().ItemnName;
  // Asks for the manager anew on each call, since a scene is loaded between the first call and the
  // last.
  const auto unlocked = [&] { return UpgradeDataManager::Instance()->itemHasReWardunlocked(level); };
  game.Press("Shop");
  game.Press("Unlock1");
  adverts::CancelRewardedView(game);
  EXPECT_TRUE(game.Shows("Claim reward failed!"));
  EXPECT_FALSE(unlocked());

  game.Press("Unlock1");
  adverts::CompleteRewardedView(game);
  // The button goes once the video has been watched to its end; after the cancelled one it could
  // still be pressed.
  EXPECT_FALSE(FindObject("Unlock1"));
  game.Load(kGridRoom);
  EXPECT_TRUE(unlocked());
}

}  // namespace
