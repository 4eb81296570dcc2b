/*
 * Checks when advertisements appear, when they must not, and what each leaves in the log. Most
 * tests start a TestGame in a scene, adjust the simulated network or a timer, then press controls
 * or let the game's time pass. Waits are often set just short of a limit and then just beyond it,
 * so their exact lengths matter. Rewarded requests are followed through their callbacks, which
 * must be answered once and by the right view. The groups on remote values launch the game several
 * times on one folder, since the outcome depends on saved dates.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/input/feed.h"
#include "engine/storage/preferences.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "services/ad_network.h"
#include "services/local/house_card.h"
#include "services/mediation.h"
#include "services/services.h"
#include "shell/ads/ads_banner.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_interstitial.h"
#include "shell/ads/ads_open.h"
#include "shell/ads/ads_reward.h"
#include "shell/ads/native_ad_handler.h"
#include "shell/ads/native_ads_item.h"
#include "shell/ads/native_ads_manager.h"
#include "shell/ads/reward_dialog_panel.h"
#include "shell/ads/second_network_ads_controller.h"
#include "shell/ads/second_network_formats.h"
#include "shell/loadscene_controller.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using services::AdFormat;
using testing::ElementsAre;

// Returns a reference, so a test changes the running services directly. A change affects later
// loads; what has been loaded already stays ready.
services::Simulation& Simulate() { return services::Get().settings.simulate; }
Ref<AdsIntergration> Ads() { return AdsIntergration::Instance(); }
// Judged by whether the object exists, so a banner that gives way is expected to be gone and not
// merely covered.
bool BannerIsUp() { return FindObject("HouseBanner") != nullptr; }

/// Collects the answers to rewarded requests.
struct Answers : std::vector<bool> {
  // The callback keeps a pointer to this list, so the list must stay where it is until the answer
  // has come.
  auto Listener() {
    return [this](bool rewarded) { push_back(rewarded); };
  }
};

TEST(RewardedView, IsAnsweredExactlyOnceWhateverBecomesOfIt) {
  TestGame game(kStart);
  Answers answers;
  shell::RequestRewardedView(answers.Listener());
  game.Wait(2.8F);
  // The view is still running after 2.8 seconds, and no answer may come before its end.
  EXPECT_TRUE(answers.empty());
  adverts::CompleteRewardedView(game);
  EXPECT_THAT(answers, ElementsAre(true));

  shell::RequestRewardedView(answers.Listener());
  adverts::CancelRewardedView(game);

  // Both faults are set while one view is already loaded, so the two requests below fail for
  // different reasons.
  Simulate().failedDisplay[AdFormat::kRewarded] = Simulate().noFill[AdFormat::kRewarded] = true;
  shell::RequestRewardedView(answers.Listener());  // Fails to display the one that was loaded.
  shell::RequestRewardedView(answers.Listener());  // Finds none.
  // In order: watched to the end, cancelled, failed to display, none available.
  EXPECT_THAT(answers, ElementsAre(true, false, false, false));
  // Leaves time for a late second answer, which would raise the count above 4.
  game.Wait(5);
  EXPECT_EQ(answers.size(), 4U);
}

TEST(RewardedView, NeverPaysAnEarlierRequest) {
  TestGame game(kStart);
  int dailyClaims = 0;
  // This request is cancelled, so its callback must not linger and be paid by a view that is
  // completed later.
  Ads()->rewardController->ShowReward([&] { ++dailyClaims; });
  adverts::CancelRewardedView(game);

  Answers first;
  Answers second;
  shell::RequestRewardedView(first.Listener());
  // Made while the first request is still open. Both are answered with false, even though the view
  // is then watched to the end.
  shell::RequestRewardedView(second.Listener());
  adverts::CompleteRewardedView(game);
  EXPECT_THAT(first, ElementsAre(false));
  EXPECT_THAT(second, ElementsAre(false));
  EXPECT_EQ(dailyClaims, 0);
}

TEST(RewardDialog, AsksAndAnswersOnce) {
  TestGame game(kStart);
  Answers answers;
  RewardDialogPanel::Instance()->AskForReward(answers.Listener(), "<color=green>1000</color> coin");
  // The colour tags shape how the text is drawn and are no part of what the player reads.
  EXPECT_TRUE(game.Shows("Watch a short video to get 1000 coin ?"));
  game.Press("RewardCancel");
  RewardDialogPanel::Instance()->AskForReward(answers.Listener(), "a hat");
  adverts::AcceptVideoOffer(game);
  // The offer has been accepted and answered by now, so this cancel must not add a third answer.
  RewardDialogPanel::Instance()->Cancel();
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST(Advertising, FailedLoadsRetryWithAGrowingDelayUntilOneSucceeds) {
  for (const AdFormat format : {AdFormat::kInterstitial, AdFormat::kRewarded}) {
    // Starts without a scene, so that the fault and the listener are in place before the first
    // load.
    TestGame game(harness::GameOptions{});
    Simulate().noFill[format] = true;
    std::vector<long> delays;
    double last = 0;
    services::Get().mediation->events[format].loadFailed.Add(nullptr, [&](const std::string& /*error*/) {
      // Stores the present time and takes the difference to the previous failure in one step. As
      // the time starts at 0, the first entry measures from the start of the game.
      delays.push_back(std::lround(Now() - std::exchange(last, Now())));
    });
    game.Load(kStart);
    // The delays 2, 4, 8, 16, 32, 64 and 64 add up to 190 seconds, so 191 just takes in the eighth
    // failure. The last two show that the delay stops growing at 64.
    game.Wait(191);
    EXPECT_THAT(delays, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    Simulate().noFill[format] = false;
    // One second more than the longest delay, so the next attempt is sure to fall within it.
    game.Wait(65);
    EXPECT_TRUE(services::Get().mediation->IsReady(format));
    // The sum serves both rounds of the loop; a success must set the counter back, or the next
    // failure would start with a long delay.
    EXPECT_EQ(Ads()->interstitialController->interstitialRetryAttempt + Ads()->rewardController->rewardedRetryAttempt,
              0);
  }
}

TEST(Interstitial, AButtonShowsOneOnlyAfterTheTutorialAndTheGap) {
  // The gap is 45 seconds, so 44 is too early and 46 is enough, unless the tutorial has not been
  // done.
  const std::tuple<int, int, bool> cases[] = {{1, 44, false}, {1, 46, true}, {0, 46, false}};
  for (const auto& [tutorialDone, seconds, shown] : cases) {
    TestGame game(kStart);
    prefs::SetInt("HAS_SHOW_TUTORIAL", tutorialDone);
    Ads()->ResetInterstitialTime(seconds);
    game.Press("LaterModes");
    EXPECT_EQ(game.Shows("Ad break"), shown);
    // The notice comes at once and the card shortly after it, hence the short wait here.
    EXPECT_EQ(game.WaitUntil(adverts::InterstitialIsUp, 0.6F), shown);
    // The banner makes room as soon as an interstitial is due and must be back after its close.
    EXPECT_EQ(BannerIsUp(), !shown);
    if (!shown) continue;
    adverts::CloseInterstitial(game);
    EXPECT_TRUE(BannerIsUp());
    game.Press("EarlierModes");
    // The card just closed has started the gap anew, so the next press brings none.
    EXPECT_FALSE(game.WaitUntil(adverts::InterstitialIsUp, 1));
    EXPECT_THAT(adverts::Logged(game, "show_interstitial_ads"),
                ElementsAre(R"({"internet_available":"True","placement":""})"));
  }
}

TEST(Interstitial, NeverComesOnTopOfTheVideoThatAButtonAsksFor) {
  const std::pair<std::function<void(TestGame&)>, std::string> offers[] = {
      {[](TestGame& /*game*/) { RewardDialogPanel::Instance()->AskForReward(nullptr, "a hat"); }, "RewardOK"},
      {[](TestGame& game) { game.Press("Shop"); }, "Unlock1"}};
  for (const auto& [offer, button] : offers) {
    TestGame game(kStart);
    prefs::SetInt("HAS_SHOW_TUTORIAL", 1);
    offer(game);
    // Set after the offer is open: pressing "Shop" is itself a button press and could otherwise
    // bring the interstitial too early.
    Ads()->ResetInterstitialTime(46);
    game.Press(button);
    EXPECT_TRUE(adverts::RewardedViewIsUp()) << button;
    // Both the notice and the card must stay away, also during the second after the press.
    EXPECT_FALSE(game.Shows("Ad break") || game.WaitUntil(adverts::InterstitialIsUp, 1)) << button;
    EXPECT_THAT(adverts::Logged(game, "buttonClicked"), testing::Contains(R"({"buttonName":")" + button + R"("})"));
  }
}

TEST(Interstitial, ComesOnItsTimerAndNeverHoldsThePlayerUp) {
  TestGame game(kStart);
  Ads()->CanShowInter = true;
  // Nothing for the full 45 seconds, then a card within one more.
  EXPECT_FALSE(game.WaitUntil(adverts::InterstitialIsUp, 45));
  EXPECT_TRUE(game.WaitUntil(adverts::InterstitialIsUp, 1));
  // Nobody touches the card, so it must have ended by itself after 3.1 seconds.
  game.Wait(3.1F);
  EXPECT_FALSE(adverts::InterstitialIsUp());

  const auto controls = game.Controls();
  // The spot is noted while the button can still be reached, for use once the card lies over it.
  const Vec2 settings = std::ranges::find(controls, "Settings", &harness::Control::name)->pixel;
  EXPECT_FALSE(game.WaitUntil(adverts::InterstitialIsUp, 44.5F))
      << "the gap is of the game's time, which the card stood";
  ASSERT_TRUE(game.WaitUntil(adverts::InterstitialIsUp, 1));
  game.Tap(settings);
  EXPECT_FALSE(adverts::InterstitialIsUp()) << "any tap ends it";
  EXPECT_FALSE(FindObject("SettingsPanel")) << "but is no tap on the screen behind";
  game.Press("Settings");
  EXPECT_TRUE(FindObject("SettingsPanel"));
}

TEST(Cards, KeepTheBackKeyFromTheGameBelow) {
  struct Case {
    TestScene scene;
    const char* opened;
    /// Shown or not until the back key reaches the game.
    const char* sign;
  };
  for (const auto& [scene, opened, sign] :
       {Case{kCarCourse, "", "Paused"}, Case{kPlovik, "Help", "How to play"}, Case{kCarMenu, "", "Drive!"}}) {
    SCOPED_TRACE(sign);
    TestGame game(scene);
    if (*opened != '\0') game.Press(opened);
    // The state is noted first because the signs work in different directions: the back key may
    // bring one up or take one away.
    const bool signShown = game.Shows(sign);
    adverts::ShowInterstitial(game);
    // Pressed while the card is up, so it must not change the sign below.
    game.Key("Escape");
    adverts::CloseInterstitial(game);
    game.RunFrames(2);
    EXPECT_EQ(game.Shows(sign), signShown);
    // The card must hand back a running game: its own halt is over, and the key has not paused
    // anything.
    EXPECT_EQ(TimeScale(), 1);
    game.Key("Escape");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(sign) != signShown; }, 2)) << "the key reaches a bare game";
  }
}

TEST(AppOpen, GreetsThePlayersReturnButNeverTheCloseOfACard) {
  const auto leaveAndReturn = [] {
    SetAppPaused(true);
    SetAppPaused(false);
  };
  const std::pair<const char*, void (*)(TestGame&)> cards[] = {
      {"rewarded",
       [](TestGame& game) {
         shell::RequestRewardedView(nullptr);
         adverts::CompleteRewardedView(game);
       }},
      {"interstitial",
       [](TestGame& game) {
         adverts::ShowInterstitial(game);
         adverts::CloseInterstitial(game);
       }},
      {"app-open", [](TestGame& game) {
         SetAppPaused(true);
         SetAppPaused(false);
         game.RunFrames(1);  // Only a touch after the card has been seen closes it.
         game.Press("CloseAd");
       }}};
  for (const auto& [card, showAndClose] : cards) {
    // Runs with the flag both ways, as neither setting may turn a card's close into a greeting.
    for (const bool forced : {false, true}) {
      SCOPED_TRACE(std::string(card) + (forced ? ", forced" : ""));
      TestGame game(kStart);
      Ads()->openController->FoeceAdsShowing = forced;
      showAndClose(game);
      // An app-open card set off by the close might come a frame late, so two frames pass before
      // the check.
      game.RunFrames(2);
      EXPECT_FALSE(services::HouseCard::Current()) << "its close is no return";
      EXPECT_FALSE(Ads()->openController->ingameAdsShowing);
      leaveAndReturn();
      EXPECT_TRUE(services::HouseCard::Current()) << "the first return after it is greeted";
    }
  }

  TestGame game(kStart);
  leaveAndReturn();
  game.RunFrames(1);
  game.Press("CloseAd");
  // After an app-open card the timed interstitial follows sooner than the usual 45 seconds: none
  // within 29, but one within the 2 after that.
  Ads()->CanShowInter = true;
  EXPECT_FALSE(game.WaitUntil(adverts::InterstitialIsUp, 29));
  EXPECT_TRUE(game.WaitUntil(adverts::InterstitialIsUp, 2));
}

TEST(AppOpen, TheClickThatBringsTheGameBackDoesNotAlsoDismissIt) {
  for (const char* spot : {"AppOpenCard", "CloseAd", "AdAction"}) {
    SCOPED_TRACE(spot);
    TestGame game(kStart);
    game.Wait(0.5F);
    SetAppPaused(true);
    // The loss of focus is fed in between leaving and returning, as when the player clicks into
    // another window.
    input::FeedFocusLost();
    SetAppPaused(false);  // as the window does on the press that hands it the focus back
    ASSERT_TRUE(services::HouseCard::Current());
    const auto controls = game.Controls();
    const auto control = std::ranges::find(controls, spot, &harness::Control::name);
    ASSERT_NE(control, controls.end());
    // No frame is run between the return and this tap, which stands for the very click that
    // brought the window back. The second tap is the first one meant for the card.
    game.Tap(control->pixel);
    EXPECT_TRUE(services::HouseCard::Current()) << "it went before anyone saw it";
    game.Tap(control->pixel);
    EXPECT_FALSE(services::HouseCard::Current());
  }
}

TEST(Banner, CannotBeShownAgainInTheKelmarSandbox) {
  TestGame game(kKelmar);
  // Once hidden in this scene, the banner must stay hidden although it is asked for; the same
  // request works again after the change to the start scene.
  shell::HideBanner();
  shell::ShowBanner();
  EXPECT_FALSE(BannerIsUp());
  game.Load(kStart);
  shell::ShowBanner();
  EXPECT_TRUE(BannerIsUp());
}

TEST(Banner, TheServicesOwnRetriesAndMakesTheBottomOneGiveWay) {
  TestGame game(kStart);
  int loads = 0;
  Ads()->bannerController->OnBannerLoaded.Add(nullptr, [&] { ++loads; });
  // Set before the banner is initialised, so that its first load fails and a retry becomes due.
  Simulate().noFill[AdFormat::kBanner] = true;
  Ads()->bannerController->InitializeBannerAds();
  game.Wait(1);
  Simulate().noFill[AdFormat::kBanner] = false;
  // The fault is gone by now, so the retry would succeed; the open view merely holds back the
  // clock it waits on.
  shell::RequestRewardedView(nullptr);
  EXPECT_FALSE(BannerIsUp());
  adverts::CompleteRewardedView(game);
  EXPECT_TRUE(BannerIsUp());
  // With the second before the view this makes 9.5 seconds, just short of the retry; the last wait
  // brings it to 10.5.
  game.Wait(8.5F);  // The retry waits for 10 s of the game's time, which stood while the view was up.
  EXPECT_EQ(loads, 0);
  game.Wait(1);
  EXPECT_EQ(loads, 1);
}

TEST(AnalyticsEvents, ContentCanSendThoseThatTheGameDoesNot) {
  TestGame game;
  // The button calls the methods by name with arguments from the content, so renaming one of them
  // would break such content without a compile error.
  game.Build(R"({"extends": "ui/canvas", "name": "Shell", "components": {"AnalyticsFrontEnd": {}}, "children": [
    {"extends": "ui/button", "name": "Send", "params": {"onClick": [
      {"target": "Shell", "call": "LevelFailed", "args": ["yard", 12]},
      {"target": "Shell", "call": "ShowReward", "args": [false, "shop"]},
      {"target": "Shell", "call": "setLastLevel", "args": [4]}]}}]})");
  game.Press("Send");
  // The number 12 is logged as text. The trailing blank is part of the name looked up here.
  EXPECT_THAT(adverts::Logged(game, "level_failed "), ElementsAre(R"({"level":"yard","time_spent":"12"})"));
  EXPECT_THAT(adverts::Logged(game, "show_rewarded_ads"),
              ElementsAre(R"({"internet_available":"False","placement":"shop"})"));
  // Setting the level writes a property and not an event, so the last line of the journal is
  // compared as a whole.
  EXPECT_EQ(adverts::Journal(game.DataFolder()).back().ToJson(), R"({"property":"level_max","value":"4"})");
}

TEST(RemoteValues, SoundOnesApplyAndTheRestChangeNothing) {
  struct Case {
    const char* gap;
    const char* wait;
    float expectedGap;
    float expectedWait;
  };
  // Zero is refused as a gap but accepted as a wait, 61 is too long a wait, and "9s" is refused
  // outright instead of being read as 9.
  for (const Case& c : {Case{"60", "3", 60, 3}, {"0", "61", 45, 2}, {"-5", "soon", 45, 2}, {"9s", "0", 45, 0}}) {
    TestGame game(harness::GameOptions{});
    // Put in place before the first frame, so the launch finds these values when it applies them.
    services::Get().settings.remoteValues = {{"show_interstitial_ads_interval", c.gap},
                                             {"show_interstitial_ads_auto", c.gap},
                                             {"open_loading_time", c.wait},
                                             {"in_game_ads_enabled", "true"}};
    game.RunFrames(6);
    EXPECT_EQ(Ads()->adsInterstitialShowDuration, c.expectedGap);
    EXPECT_EQ(Ads()->maxIntersAutoShow, c.expectedGap);
    EXPECT_EQ(LoadsceneController::Instance()->openAdsWaitingTime, c.expectedWait);
    // After six frames the opening card can be up just where the wait is 0; a wait of 2 or 3
    // seconds is still running.
    EXPECT_EQ(services::HouseCard::Current() != nullptr, c.expectedWait == 0);
    // Long enough for the longest wait in the table, so by now each case has shown its opening
    // card.
    game.Wait(3);
    EXPECT_EQ(adverts::Logged(game, "ad_impression").size(), 1U) << "a second start must not double the handlers";
    EXPECT_TRUE(adverts::Logged(game, "NativeApiCall").empty());
  }
}

TEST(RemoteValues, TheSecondDayOfPlayShortensTheGapsAcrossAMonthsEnd) {
  const TemporaryFolder saves;
  // The third launch falls on the second day but is offline, so the gaps stay at 45. The fourth,
  // on the same date and online, gets 30, so the offline launch must not have used up the day.
  const std::tuple<Date, bool, float> runs[] = {
      {{2026, 1, 31}, false, 45}, {{2026, 1, 31}, false, 45}, {{2026, 2, 1}, true, 45}, {{2026, 2, 1}, false, 30}};
  for (const auto& [date, offline, gap] : runs) {
    TestGame game({.dataFolder = saves.Path(), .date = date});
    // The game is built but no frame has run, so the launch itself already takes place offline.
    Simulate().offline = offline;
    game.RunFrames(4);
    EXPECT_EQ(Ads()->maxIntersAutoShow, gap);
    EXPECT_EQ(Ads()->adsInterstitialShowDuration, gap);
  }
}

TEST(RemoteValues, ADayOfPlayCountsOnlyOnALaterDate) {
  const std::vector<std::pair<Date, float>> sequences[] = {
      {{{2025, 12, 29}, 45}, {{2026, 1, 29}, 30}},
      {{{2025, 12, 31}, 45}, {{2026, 1, 1}, 30}},
      {{{2026, 1, 29}, 45}, {{2026, 1, 28}, 45}, {{2026, 1, 29}, 45}},  // a clock put back, then right again
  };
  for (const auto& runs : sequences) {
    // The folder lasts for one sequence: its launches build on each other, while the next sequence
    // starts afresh.
    const TemporaryFolder saves;
    for (const auto& [date, gap] : runs) {
      TestGame game({.dataFolder = saves.Path(), .date = date});
      game.RunFrames(4);
      EXPECT_EQ(Ads()->maxIntersAutoShow, gap) << date.day << "." << date.month;
      EXPECT_EQ(Ads()->adsInterstitialShowDuration, gap) << date.day << "." << date.month;
      // The stored count of days goes with the gap: 1 while it is 45, and 2 once it has dropped to
      // 30.
      EXPECT_EQ(prefs::GetInt("retension"), gap == 45 ? 1 : 2) << date.day << "." << date.month;
    }
  }
}

TEST(RemoteValues, ADamagedDayOfPlayCountsNoDayTwiceAndMissesNone) {
  const std::tuple<const char*, Date, float> visits[] = {
      {R"({"retension": 1, "DayPlayTotal": 40, "DayPlayTotalDate": 20260115})", {2026, 1, 15}, 45},
      {R"({"retension": 1, "DayPlayTotal": 15, "DayPlayTotalDate": 20261315})", {2026, 1, 16}, 30},
      // A save from before whole dates, opened with the clock put back before the daily reward's last advance.
      {R"({"retension": 1, "DayPlayTotal": 25, "DaySave": 20260125})", {2026, 1, 20}, 45},
  };
  for (const auto& [stored, date, gap] : visits) {
    const TemporaryFolder saves;
    std::ofstream(saves.Path() / "preferences.json") << stored;
    TestGame game({.dataFolder = saves.Path(), .date = date});
    game.RunFrames(4);
    EXPECT_EQ(Ads()->maxIntersAutoShow, gap) << stored;
    EXPECT_EQ(prefs::GetInt("retension"), gap == 45 ? 1 : 2) << stored;
  }
}

// Puts one cell into a canvas of its own and returns the item found in the tree below it.
Ref<NativeAdsItem> BuildNativeCell(TestGame& game) {
  return game
      .Build(R"({"extends": "ui/canvas", "params": {"order": 99}, "children": [{"extends": "shell/native_cell"}]})")
      ->GetInTree<NativeAdsItem>();
}

TEST(NativeSlots, LoadInStagesAndAClickBringsTheNextCard) {
  TestGame game(kStart);
  const auto view = BuildNativeCell(game);
  game.Wait(2);
  // After 2 seconds two slots have been loaded, one after the other, and the cell's own is not
  // among them, so its content stays inactive until a later stage.
  EXPECT_THAT(adverts::Logged(game, "NativeApiSuccess"), ElementsAre(R"({"Success":"long"})", R"({"Success":"left"})"));
  EXPECT_FALSE(view->content->IsActive());
  game.Wait(1);
  ASSERT_TRUE(view->content->IsActive());

  const Sprite first = view->img->sprite;
  // Raised by hand so that the test can see the click take it down again.
  Ads()->openController->ingameAdsShowing = true;
  game.Tap(ui::ScreenPointOf(view->IconView()));
  game.RunFrames(3);
  EXPECT_THAT(adverts::Logged(game, "NativeClicked"), ElementsAre(R"({"Click":"bar1"})"));
  // The click uses up the card, and another must take its place within three frames.
  EXPECT_NE(view->img->sprite, first);
  EXPECT_FALSE(Ads()->openController->ingameAdsShowing);
}

TEST(NativeSlots, TheFirstCanLeadTheStagedLoad) {
  TestGame game(harness::GameOptions{});
  services::Get().settings.remoteValues.clear();
  // Called before any frame has run, so "bar1" comes ahead of "long"; in the usual order above
  // "long" comes first.
  Ads()->nativeController->LoadFirstAds();
  game.Wait(1);
  EXPECT_THAT(adverts::Logged(game, "NativeApiSuccess"), ElementsAre(R"({"Success":"bar1"})", R"({"Success":"long"})"));
}

TEST(NativeSlots, RetryOnceAfterAFailure) {
  TestGame game(kStart);
  Simulate().noFill[AdFormat::kNative] = true;
  // Counted from the scene, so the test still holds when slots are added or removed.
  const size_t slots = FindAll<NativeAdHandler>().size();
  game.Wait(10);
  EXPECT_EQ(adverts::Logged(game, "NativeFailed").size(), slots);
  // After 40 seconds in all there are exactly two failures per slot: the first and one retry.
  game.Wait(30);
  EXPECT_EQ(adverts::Logged(game, "NativeFailed").size(), 2 * slots);
}

TEST(NativeView, TamesWhatIsDelivered) {
  TestGame game;
  constexpr Pixel kRed{255, 0, 0, 255};
  // A picture higher than 200 comes down to that height with its width in proportion, as 1200 by
  // 600 becomes 400 by 200, while 180 by 120 stays as it is. For 1 by 900 the width would fall
  // below one pixel, so one is kept; 5000 by 2 ends up 2048 wide.
  const std::pair<Vec2, Vec2> sizes[] = {{{1200, 600}, {400, 200}},
                                         {{150, 300}, {100, 200}},
                                         {{180, 120}, {180, 120}},
                                         {{1, 900}, {1, 200}},
                                         {{5000, 2}, {2048, 200}}};
  for (const auto& [delivered, shown] : sizes) {
    const PixelBuffer pixels(static_cast<int>(delivered.x), static_cast<int>(delivered.y), kRed);
    const Sprite scaled = NativeAdsItem::Scaled(Sprite::FromPixels(pixels, 100));
    EXPECT_EQ(scaled.Pixels().Size(), shown);
    // The last pixel shows that the picture was filled to its far corner.
    EXPECT_EQ(scaled.Pixels().All().back(), kRed);
  }

  // A bare advertisement with just enough to be created, since this test looks at the text alone.
  struct Delivered : services::NativeAd {
    void RegisterIcon(Object& /*view*/) override {}
  } ad;
  // Taking out the inner tag joins the pieces around it into a new one, "<color=red>". A single
  // pass would leave that behind, so the text has to be stripped until no tag remains.
  ad.headline = "<col<b>or=red>Buy</color>";
  BuildNativeCell(game)->SetUpAds(ad);
  EXPECT_THAT(game.Texts(), ElementsAre("Buy"));
}

TEST(SecondNetwork, LoadsAndShowsItsOwnFormatsWhenStarted) {
  TestGame game(kStart);
  const auto network = game.Spawn("shell/second_network", {})->Get<SecondNetworkAdsController>();
  network->StartInitSecondNetwork();
  game.RunFrames(3);
  ASSERT_TRUE(network->rewardAds->HasAd() && network->appOpenAds->HasAd());

  const auto interstitial = network->interAdsController;
  // Still within the gap, so the first attempt below must come to nothing. The 2 seconds spent
  // checking that also carry the clock past 45, and the second attempt succeeds.
  game.Wait(44);
  interstitial->TryShowAd();
  EXPECT_FALSE(game.WaitUntil(adverts::InterstitialIsUp, 2));
  interstitial->TryShowAd();
  ASSERT_TRUE(game.WaitUntil(adverts::InterstitialIsUp, 1));
  EXPECT_EQ(adverts::Journal(game.DataFolder()).back().At("source").AsText(), "house_network");
  game.Press("AdAction");
  EXPECT_EQ(adverts::Logged(game, "InterClicked").size(), 1U);
  // The card that was shown is spent and must not count as ready for another showing.
  EXPECT_FALSE(interstitial->loaded);

  game.RunFrames(2);
  EXPECT_FALSE(services::HouseCard::Current()) << "the card's close brings no app-open card of its own";

  const auto rewarded = network->Get<RewardedInterstitialAdController>();
  // The test asks for this format itself and gives the load two frames before showing it.
  rewarded->LoadAds();
  game.RunFrames(2);
  rewarded->ShowAds();
  EXPECT_TRUE(adverts::RewardedViewIsUp());
}

TEST(SecondNetwork, ItsAppOpenGreetsAReturnAndTakesACardsCloseForTheGamesOwn) {
  TestGame game(kStart);
  Ads()->openController->SetEnabled(false);  // so that only the second network's greets
  const auto network = game.Spawn("shell/second_network", {})->Get<SecondNetworkAdsController>();
  network->StartInitSecondNetwork();
  game.RunFrames(3);
  const auto appOpen = network->appOpenAds;
  // Raised by the test for the first round; the close of the card must take it down.
  appOpen->ingameAdsShowing = true;
  // The second round begins with the flag already down, and the close must bring no greeting then
  // either.
  for (int shown = 0; shown < 2; ++shown) {
    adverts::ShowInterstitial(game);
    adverts::CloseInterstitial(game);
    game.RunFrames(2);
    EXPECT_FALSE(appOpen->ingameAdsShowing);
    EXPECT_FALSE(services::HouseCard::Current()) << "its close is no return";
  }

  // Now the player really leaves and comes back, so the same controller has to greet; a check for
  // silence alone would also pass if it never worked.
  SetAppPaused(true);
  SetAppPaused(false);
  ASSERT_TRUE(services::HouseCard::Current());
  EXPECT_EQ(services::HouseCard::Current()->object().name, "AppOpenCard");
}

}  // namespace
