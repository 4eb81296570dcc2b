/*
 * Plays one session from a first launch through four modes to the request to quit, using presses
 * on named controls and taps on points of the world. Newcomer does the waiting and clears
 * advertisements out of the way, so the visits read as plain lists of steps. The visits share one
 * running game, so what one leaves behind is there for the next. Each ends by heading home, and
 * the test waits for the start scene before it begins another.
 */
#include <gmock/gmock.h>

#include "body/limb.h"
#include "gridsandbox/game_manager.h"
#include "support/adverts.h"
#include "support/driving.h"
#include "support/grid_room.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// A first launch, and someone who only looks and touches. Advertisements come as they would.
class Newcomer : public TestGame {
 public:
  Newcomer() : TestGame(harness::GameOptions{}) {}

  /// Presses each control as soon as it appears.
  void PressInTurn(std::initializer_list<std::string> names) {
    // The card is dismissed after the wait, since one may have come up meanwhile. The outcome of
    // the wait is not checked here: after 15 seconds the press is tried anyway.
    for (const std::string& name : names) {
      WaitUntil([&] { return !Shows("Loading") && Offers(name); }, kPatienceSeconds);
      DismissAdBreak();
      Press(name);
    }
  }

  void TapWorld(Vec2 point) {
    Wait(0.4F);  // Two quick taps would be a double tap.
    DismissAdBreak();
    Tap(Screen(point));
  }

  bool ArrivesIn(TestScene scene) {
    return WaitUntil([&] { return ActiveSceneIndex() == scene && !Shows("Loading"); }, kPatienceSeconds);
  }

  bool SeesAWound() {
    return WaitUntil([] { return std::ranges::any_of(FindAll<body::Limb>(), [](auto limb) { return limb->hurt; }); },
                     kPatienceSeconds);
  }

 private:
  static constexpr float kPatienceSeconds = 15;

  bool Offers(const std::string& name) const {
    const auto controls = Controls();
    return std::ranges::find(controls, name, &harness::Control::name) != controls.end();
  }

  void DismissAdBreak() {
    // The "Ad break" notice comes up before the card itself, so either sign counts.
    if (Shows("Ad break") || adverts::InterstitialIsUp()) adverts::CloseInterstitial(*this);
  }
};

void BombTheGridRoom(Newcomer& game) {
  game.PressInTurn({"Zendra", "Confirm", "Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Try"});
  ASSERT_EQ(ActiveSceneIndex(), kGridRoom);
  // Coins and health are read before a bomb is placed, as the later check compares against them.
  const int coins = GameManager::totalGold();
  const int health = GridRoom::LimbHealth();
  game.PressInTurn({"Bombs", "Missile"});  // The first daily gift.
  const auto isPlaced = [] {
    return std::ranges::any_of(FindAll<ItemSceneController>(),
                               [](auto placed) { return placed->object().name == "Missile"; });
  };
  // A tap close to a walker grabs that instead.
  for (float x = -5; x < 5 && !isPlaced(); x += 2) game.TapWorld(GridRoom::PointOn(localization::bottom, x));
  EXPECT_TRUE(isPlaced());
  EXPECT_TRUE(game.WaitUntil([&] { return GridRoom::LimbHealth() != health && GameManager::totalGold() > coins; }, 30));
  game.PressInTurn({"PlayPause", "Home"});
}

void TryTheDailyGiftInKelmar(Newcomer& game) {
  game.PressInTurn({"Kelmar", "Confirm", "Tab Character", "Human"});
  ASSERT_EQ(ActiveSceneIndex(), kKelmar);
  game.TapWorld({-1, 1.5});
  game.PressInTurn({"Tab Explosives", "Robo Bomb"});
  game.TapWorld({-5, 1});
  // The newest root is taken for the bomb just placed, so this must directly follow the tap.
  const Ref<Object> bomb = SceneRoots().back();
  EXPECT_EQ(bomb->name, "Robo Bomb");
  EXPECT_TRUE(game.WaitUntil([&] { return !bomb; }, 30));
  EXPECT_TRUE(game.SeesAWound());
  game.PressInTurn({"Home", "Leave"});
}

void SetOffAGrenadeInPlovik(Newcomer& game) {
  game.PressInTurn({"Plovik", "Confirm", "Close", "Tab Explosives", "Grenade"});
  ASSERT_EQ(ActiveSceneIndex(), kPlovik);
  game.TapWorld({-1.3, 1.8});
  // Fetched before the mannequin is placed, because the last root would then be another object.
  const Ref<Object> grenade = SceneRoots().back();
  game.PressInTurn({"Tab Character", "Mannequin"});
  game.TapWorld({0.3, 2});
  game.Wait(1);
  // The position is read at the time of the tap, as the grenade may have moved since it was
  // placed.
  game.TapWorld(grenade->Position());
  game.PressInTurn({"Activate"});
  EXPECT_TRUE(game.SeesAWound());
  game.PressInTurn({"Done", "Pause", "Home"});
}

void DriveTheTestTrack(Newcomer& game) {
  game.PressInTurn({"TestTrack", "Drive"});
  ASSERT_TRUE(game.ArrivesIn(kCarCourse));
  game.Wait(0.5F);
  driving::Hold(game, "Gas");
  game.Wait(6);
  game.Up(0);
  game.RunFrames(1);
  // Read after the pedal is let go, since the menu must later show exactly this sum on top of
  // 5000: 120 earned would read "5120".
  const int earned = CarModeManager::Instance()->moneyEarned;
  EXPECT_GT(earned, 0);
  game.PressInTurn({"Pause", "Quit"});
  ASSERT_TRUE(game.ArrivesIn(kCarMenu));
  game.RunFrames(1);
  EXPECT_TRUE(game.Shows(std::to_string(5000 + earned)));
  game.PressInTurn({"Home"});
}

TEST(Tour, FromLaunchThroughAllFourModesAndHomeByTouchesAlone) {
  Newcomer game;
  game.PressInTurn({"ConsentAgree", "CloseAd", "Claim1", "Close"});
  for (const auto visit : {BombTheGridRoom, TryTheDailyGiftInKelmar, SetOffAGrenadeInPlovik, DriveTheTestTrack}) {
    // A failed ASSERT inside a visit leaves just that function; this wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(visit(game));
    ASSERT_TRUE(game.ArrivesIn(kStart));
  }
  // Three entries for four visits: the test track logs no such event.
  EXPECT_THAT(adverts::Logged(game, "start_mode"),
              ElementsAre(R"({"mode":"Zendra"})", R"({"mode":"Kelmar"})", R"({"mode":"Plovik"})"));
  game.PressInTurn({"Exit", "Quit"});
  EXPECT_TRUE(QuitRequested());
}

}  // namespace
