/*
 * Plays the way from start-up to a chosen mode and back, with each test starting a TestGame of its
 * own, pressing controls by name, letting game seconds pass and reading the texts, preferences,
 * opened links and logged events that result. Waits come in pairs around a deadline, one ending
 * just before it and one just after, so they prove both that nothing came early and that it came
 * in time. Changes of scene go through the loader, and a scene counts as reached only when the
 * loader has finished as well.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/input/feed.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "services/local/house_card.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/loadscene_controller.h"
#include "shell/start/choise_date_of_birth.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

Ref<LoadsceneController> Loader() { return LoadsceneController::Instance(); }
bool DailyIsUp() { return FindObject("DailyPopup") != nullptr; }
// The scene index alone is not enough: the new scene becomes active while "Loading" is still up,
// and a press sent then would come too early. Gives up after 5 seconds.
bool Arrives(TestGame& game, int scene) {
  return game.WaitUntil([&] { return ActiveSceneIndex() == scene && !Loader()->isLoading; }, 5);
}

TEST(StartUp, TheBarFillsAndClosingTheCardOpensTheDailyRewardOncePerRun) {
  TestGame game(harness::GameOptions{});
  game.Wait(1);
  // Half full after 1 second means full at about 2. The next checks fall at 1.9 seconds, with no
  // card yet, and at 2.1, with the card up.
  EXPECT_NEAR(Loader()->loadSli->value, 0.5, 0.03);
  game.Wait(0.9F);
  EXPECT_FALSE(services::HouseCard::Current());
  game.Wait(0.2F);
  EXPECT_FALSE(game.Shows("Loading") || DailyIsUp());
  game.Press("CloseAd");
  EXPECT_TRUE(DailyIsUp());
  game.Press("Close");

  // Coming back from a pause brings up a card again, so CloseAd can be pressed a second time, but
  // closing it must not open the daily reward again.
  SetAppPaused(true);
  SetAppPaused(false);
  game.Press("CloseAd");
  EXPECT_FALSE(DailyIsUp());
}

TEST(StartUp, WithoutACardTheStartScreenStillWorks) {
  TestGame game(harness::GameOptions{});
  // Set before any time passes, so the simulated services are already offline when the card falls
  // due. The daily reward opens when a card is closed, so without a card it stays away.
  services::Get().settings.simulate.offline = true;
  game.Wait(2.2F);
  EXPECT_FALSE(DailyIsUp());
  game.Press("Zendra");
  EXPECT_TRUE(game.Shows("1999"));
}

TEST(StartUp, NothingOfItComesBackAfterASkip) {
  // Cuts start-up off before the bar moves, halfway, and after the 2 second mark with a load of
  // kPlovik already under way.
  for (const float seconds : {0.0F, 1.0F, 2.5F}) {
    TestGame game(harness::GameOptions{});
    game.Wait(seconds);
    if (seconds > 2) Loader()->LoadScene(kPlovik);
    game.Load(kStart);
    const std::vector<std::string> texts = game.Texts();
    EXPECT_THAT(texts, testing::Not(Contains(testing::AnyOf("Loading...", "Allow", "Let's play", "Daily reward"))));
    // Six seconds outlast the 2 second bar, so a timer left over from the skipped start-up would
    // fire here and change the texts.
    game.Wait(6);
    EXPECT_EQ(game.Texts(), texts);
  }
}

TEST(BirthPrompt, CountsDownAndStartsZendraByItself) {
  TestGame game(kStart);
  prefs::SetString("birth", "long ago");
  game.Press("Zendra");
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1999", "2000", "2001"}));
  // A stored text that is no year becomes 2000, and it is written back when the prompt opens,
  // before anything is confirmed.
  EXPECT_EQ(prefs::GetString("birth"), "2000");
  // Samples the middle of each second: "5" at 0.5, "4" at 1.5, down to "1" at 4.5. Confirm takes
  // the place of the count after 5 seconds.
  for (const char* count : {"5", "4", "3", "2", "1"}) {
    game.Wait(0.5F);
    EXPECT_THAT(game.Texts(), Contains(count));
    EXPECT_FALSE(game.Shows("Confirm"));
    game.Wait(0.5F);
  }
  game.Wait(0.1F);
  EXPECT_TRUE(game.Shows("Confirm"));
  // This check falls at 9.8 seconds and the next at 10.1, so an untouched prompt confirms itself
  // 10 seconds after it opens.
  game.Wait(4.7F);
  EXPECT_TRUE(adverts::Logged(game, "start_mode").empty());
  game.Wait(0.3F);
  EXPECT_THAT(adverts::Logged(game, "start_mode"), ElementsAre(R"({"mode":"Zendra"})"));
  EXPECT_TRUE(Arrives(game, kGridRoom));
}

TEST(BirthPrompt, WaitsForAPlayerWhoChangesTheYear) {
  TestGame game(kStart);
  const auto type = [&](const char* text) {
    game.Press("Year");
    input::FeedText(text);
    input::FeedKey("Return", true);
    input::FeedKey("Return", false);
    game.RunFrames(2);
  };
  game.Press("Kelmar");
  // Characters that are not digits are dropped, which leaves 1987.
  type("1x9-87");
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1986", "1987", "1988"}));
  game.Press("NextYear");
  // Longer than the 10 seconds after which an untouched prompt starts the mode; changing the year
  // has called that off.
  game.Wait(11);
  EXPECT_FALSE(Loader()->isLoading);

  // Entered this late, the year also ends the prompt, with no press on Confirm. 19 is not accepted
  // as a year, so the 1988 reached by NextYear stays stored.
  type("19");
  EXPECT_EQ(prefs::GetString("birth"), "1988");
  EXPECT_THAT(adverts::Logged(game, "start_mode"), ElementsAre(R"({"mode":"Kelmar"})"));
  EXPECT_TRUE(Arrives(game, kKelmar));
}

TEST(BirthPrompt, OffersOnlyYearsThatAPlayerCanBeBornIn) {
  // Each of these reads as a number but lies outside the years on offer, 1899 by just one. All
  // fall back to 2000 with a warning that names the key.
  for (const char* stored : {"0000", "9999", "1899", "-1", "3000"}) {
    TestGame game(kStart);
    prefs::SetString("birth", stored);
    game.Press("Zendra");
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1999", "2000", "2001"})) << stored;
    EXPECT_EQ(prefs::GetString("birth"), "2000") << stored;
    EXPECT_THAT(game.Warnings(), Contains(testing::HasSubstr(R"("birth")"))) << stored;
  }

  TestGame game(kStart);
  prefs::SetString("birth", "1901");
  game.Press("Kelmar");
  game.Press("PrevYear");
  game.Press("PrevYear");  // The earliest year has none before it.
  EXPECT_EQ(prefs::GetString("birth"), "1900");
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1900", "1901"}));
  EXPECT_THAT(game.Texts(), testing::Not(Contains(testing::AnyOf("1899", "-1"))));

  // A typed year out of range is refused without a fallback to 2000: the last good year stays,
  // both stored and in the field.
  game.Press("Year");
  input::FeedText("9999");
  input::FeedKey("Return", true);
  input::FeedKey("Return", false);
  game.RunFrames(2);
  EXPECT_EQ(prefs::GetString("birth"), "1900");
  EXPECT_THAT(game.Texts(), Contains("1900"));
}

TEST(BirthPrompt, ThePlovikOneLinksToThePolicyAndConfirmsWithoutACountdown) {
  TestGame game;
  services::Get().settings.policyAddress = "https://policy.example";
  const auto prompt = game.Build(R"({"extends": "ui/canvas", "active": false,
    "components": {"Plovik::ChoiseDateOfBirth": {"input": "year", "prev": "before", "next": "after"}},
    "children": [{"extends": "ui/label", "name": "before"}, {"extends": "ui/label", "name": "after"},
                 {"extends": "ui/number_field", "name": "year", "params": {"text": "7"}}]})")
                          ->Get<Plovik::ChoiseDateOfBirth>();
  int confirmed = 0;
  prompt->Show([&] { ++confirmed; });
  prompt->ShowPolicy();
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://policy.example"));
  game.Wait(9.9F);
  // The exact list shows two things: no count is on display, and the field keeps its "7" while the
  // labels show the neighbours of 2000.
  EXPECT_THAT(game.Texts(), ElementsAre("1999", "2001", "7"));
  EXPECT_EQ(confirmed, 0);
  game.Wait(1);
  EXPECT_EQ(confirmed, 1);
}

TEST(StartScreen, EveryModeCanBeEnteredAndLeftByHomeEvenWhileItIsStopped) {
  struct Mode {
    const char* card;
    TestScene scene;
    const char* stopButton;
  };
  TestGame game(kStart);
  for (const char* seen : {"HAS_SHOW_TUTORIAL", "NewCharacter", "tutorial"}) prefs::SetInt(seen, 1);
  adverts::SuppressInterstitials();

  for (const Mode& mode : {Mode{"Zendra", kGridRoom, "PlayPause"},
                           {"Plovik", kPlovik, "Pause"},
                           {"Kelmar", kKelmar, nullptr},
                           {"TestTrack", kCarMenu, nullptr}}) {
    SCOPED_TRACE(mode.card);
    game.Press(mode.card);
    // TestTrack opens its menu without asking for a birth year. The others offer Confirm only
    // after their first 5 seconds.
    if (mode.scene != kCarMenu) {
      game.Wait(5.1F);
      game.Press("Confirm");
    }
    ASSERT_TRUE(Arrives(game, mode.scene));
    // A body that falls proves that physics runs in the mode just entered. From the second round
    // on it also proves that the stop pressed in the round before did not outlast the way home.
    const auto probe = game.Build(R"({"position": [0, 50], "components": {"RigidBody": {}, "CircleCollider": {}}})");
    game.Wait(0.5F);
    EXPECT_LT(probe->Position().y, 49.5F);

    if (mode.stopButton != nullptr) game.Press(mode.stopButton);
    game.Press("Home");
    if (mode.scene == kKelmar) game.Press("Leave");
    ASSERT_TRUE(Arrives(game, kStart));
  }
  // Entering TestTrack logs no start_mode, hence three entries for four modes.
  EXPECT_THAT(adverts::Logged(game, "start_mode"),
              ElementsAre(R"({"mode":"Zendra"})", R"({"mode":"Plovik"})", R"({"mode":"Kelmar"})"));
}

TEST(SceneLoader, WorksWhilePausedAndComingHomeDoublesNothing) {
  TestGame game(kPlovik);
  const auto ads = AdsIntergration::Instance();
  // Raised by hand so that the check after coming home can tell that the flag was lowered again.
  ads->CanShowInter = true;
  // With game time at a standstill, the loader can only finish if its waits do not depend on the
  // time scale.
  SetTimeScale(0);
  Loader()->LoadScene(kStart);
  game.Wait(0.9F);
  EXPECT_EQ(ActiveSceneIndex(), kPlovik);
  game.Wait(3);
  EXPECT_EQ(ActiveSceneIndex(), kStart);
  EXPECT_TRUE(game.Shows("Loading"));
  ASSERT_TRUE(Arrives(game, kStart));

  EXPECT_THAT(FindAll<AdsIntergration>(Search::kAll), ElementsAre(ads));
  EXPECT_FALSE(ads->CanShowInter || DailyIsUp() || game.Shows("Loading"));
  // One request must leave one log entry; a second set of ad handlers, added by coming home, would
  // make it two.
  shell::RequestRewardedView(nullptr);
  EXPECT_EQ(adverts::Logged(game, "ShowReward").size(), 1U);
}

TEST(SceneLoader, SendsThreeMilestonesOfPlayTime) {
  TestGame game(kStart);
  const auto milestones = [&] {
    std::vector<std::string> tokens;
    for (const Value& entry : adverts::Journal(game.DataFolder())) {
      if (const Value* token = entry.Find("token")) tokens.push_back(token->AsText());
    }
    return tokens;
  };
  // At 100 times the speed, 8.9 seconds count as 890, just short of 15 minutes. Four more make
  // 1290, over 21 minutes, so a fourth milestone would have shown by then.
  SetTimeScale(100);
  game.Wait(8.9F);
  EXPECT_THAT(milestones(), ElementsAre("play05", "play10"));
  game.Wait(4);
  EXPECT_THAT(milestones(), ElementsAre("play05", "play10", "play15"));
}

TEST(StartScreen, TheSoundSwitchSurvivesARestart) {
  // Outlives the three games, which makes each new TestGame a restart on the same saved data.
  const TemporaryFolder saves;
  for (const float atLaunch : {0.0F, -80.0F, 0.0F}) {
    TestGame game(kStart, {.dataFolder = saves.Path()});
    EXPECT_EQ(MixerParameter("volume"), atLaunch);
    game.Press("Settings");
    game.Press("Sound");
    // Swaps the two levels: 0 gives -80 and -80 gives 0, the level that the next launch must begin
    // with.
    EXPECT_EQ(MixerParameter("volume"), -80 - atLaunch);
  }
}

TEST(StartScreen, EveryRatingEndsAtTheStorePageOnce) {
  TestGame game(kStart);
  services::Get().settings.storeAddress = "https://store.example";
  const std::vector<std::vector<std::string>> ways = {
      {"FourStars", "Feedback"}, {"FourStars", "Feedback"}, {"FiveStars"}};
  // The count is a running total, so each way must open exactly one more link, also when the same
  // way is taken again.
  for (size_t done = 0; const auto& way : ways) {
    game.Press("Rate");
    for (const std::string& button : way) game.Press(button);
    EXPECT_EQ(OpenedLinks().size(), ++done);
  }
  EXPECT_EQ(prefs::GetInt("IsShowRate"), 1);
  // Once the flag is set, the loader's own popup stays away, although the Rate button opened the
  // dialog in every round.
  Loader()->ShowPopupRate();
  EXPECT_FALSE(game.Shows("Rate us"));
}

TEST(StartScreen, AsksBeforeQuitting) {
  TestGame game(kStart);
  // The second Exit shows that Stay closes the question in a way that lets it be asked again.
  for (const char* button : {"Exit", "Stay", "Exit"}) game.Press(button);
  EXPECT_FALSE(QuitRequested());
  game.Press("Quit");
  EXPECT_TRUE(QuitRequested());
}

}  // namespace
