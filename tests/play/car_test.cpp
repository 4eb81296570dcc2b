/*
 * Plays the car mode from its menu to the result screen and checks driving, fuel, coins, purchases
 * and layout. Most tests launch straight into the course or the menu, steer through the on-screen
 * controls, and read the live car and the run through the small helpers at the top. Where the
 * point is that something was saved, the values are read back from the preferences or by a second
 * launch on the same folder. The exact frame counts and short waits pin down timing, so a change
 * to ramps, drain or delays shows up here.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/input/feed.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "shell/car/camera_controller.h"
#include "shell/car/car_controller.h"
#include "shell/car/car_mode_manager.h"
#include "shell/car/course_triggers.h"
#include "shell/car/main_menu.h"
#include "shell/car/object_manager.h"
#include "support/driving.h"
#include "support/game_test.h"
#include "support/writing.h"

using namespace engine;
using driving::DriveWithCare;
using driving::Hold;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Looked up afresh at each call, so that after a change of scene the helpers speak of the car that
// is there now.
Ref<CarController> Car() { return FindFirst<CarController>(); }
Ref<CarModeManager> TheRun() { return CarModeManager::Instance(); }
// Counted from the car's own starting point, so it turns negative when the car rolls back behind
// it.
float Metres() { return Car()->Position().x - Car()->StartPos.x; }
bool ResultShows() { return TheRun()->gameOverUI->IsActive(); }
bool IsLocked(const char* entry) { return FindObject(entry)->Child("lock")->IsActive(); }

TEST(CarCourse, GasRampsUpAndDrainsTheTankWithoutCans) {
  TestGame game(kCarCourse);
  // Without cans nothing refills the tank, so the time until it is empty depends on the drain
  // alone.
  FindObject("cans")->SetActive(false);
  const int64_t firstFrame = game.Frames();
  Hold(game, "Gas");
  game.RunFrames(111);
  // The throttle is still short of full after 111 frames and exactly 1 after the next, a little
  // under two seconds at 60 frames a second.
  EXPECT_LT(Car()->movement, 1);
  game.RunFrames(1);
  EXPECT_EQ(Car()->movement, 1);
  EXPECT_GT(Metres(), 5);

  ASSERT_TRUE(game.WaitUntil([] { return Car()->fuel <= 0.45F; }, 6));
  EXPECT_NEAR(TheRun()->fuelGauge->color.g, 0.72, 0.01);
  EXPECT_FALSE(game.Shows("LOW FUEL"));
  game.Wait(1.6F);
  EXPECT_TRUE(game.Shows("LOW FUEL"));

  ASSERT_TRUE(game.WaitUntil([] { return TheRun()->isDie; }, 4));
  // Counted from before the gas was pressed. The tolerance of 0.3 seconds is 18 frames.
  EXPECT_NEAR(static_cast<double>(game.Frames() - firstFrame) / 60, 11, 0.3);
  // Stored after the run has ended but before the result shows. This short run cannot beat 900, so
  // no new best may be announced and the stored value must stay.
  prefs::SetInt("BestDistance", 900);
  game.Wait(2.1F);
  // The result is still hidden 2.1 seconds after the end and there at 2.3, which brackets its
  // delay.
  EXPECT_FALSE(ResultShows());
  game.Wait(0.2F);
  EXPECT_TRUE(game.Shows("Game Over"));
  EXPECT_FALSE(game.Shows("LOW FUEL"));
  EXPECT_FALSE(game.Shows("New Best"));
  EXPECT_EQ(prefs::GetInt("BestDistance"), 900);
}

TEST(CarCourse, ADriveToTheGoalKeepsItsDistanceAndCoins) {
  const TemporaryFolder saves;
  int total = 0;
  int distance = 0;
  {
    TestGame game(kCarMenu, {.dataFolder = saves.Path()});
    game.Press("Drive");
    ASSERT_TRUE(game.WaitUntil([] { return ActiveSceneIndex() == kCarCourse; }, 1));
    game.Wait(0.5F);
    DriveWithCare(game);
    game.RunFrames(2);
    ASSERT_TRUE(game.Shows("Game Complete!!")) << "the run ended at " << Metres();
    distance = prefs::GetInt("BestDistance");
    EXPECT_GT(distance, 600);
    EXPECT_TRUE(game.Shows(fmt::format("New Best Distance : {}m", distance)));

    int collected = 0;
    for (const Object* coin : FindObject("coins")->Children()) {
      // A coin is switched off when it is taken, so the inactive ones add up to what the run
      // earned.
      if (!coin->IsActive()) collected += coin->Get<CollidingObject>()->price;
    }
    EXPECT_GT(collected, 500);
    EXPECT_TRUE(game.Shows(fmt::format("+{} COINS", collected)));
    // A new player's purse holds 5000.
    total = 5000 + collected;
    game.Press("Menu");
    game.RunFrames(2);
    EXPECT_EQ(ActiveSceneIndex(), kCarMenu);
    EXPECT_TRUE(game.Shows(std::to_string(total)));
  }
  // The first game ended with the block above, so the purse and the distance shown here can only
  // come from the saved folder.
  const TestGame game(kCarMenu, {.dataFolder = saves.Path()});
  EXPECT_TRUE(game.Shows(std::to_string(total)));
  EXPECT_EQ(prefs::GetInt("BestDistance"), distance);
}

TEST(CarCourse, LandingOnTheHeadEndsTheRunAndReplayBanksTheCoins) {
  TestGame game(kCarCourse);
  // Chassis and wheel both overlap this coin from its first step.
  game.Spawn("car/big_coin", Car()->Position() + Vec2(1, -0.4));
  game.Wait(0.5F);
  // Two parts of the car touch the coin, but it must pay once: 100 and not 200.
  EXPECT_EQ(TheRun()->moneyEarned, 100);
  EXPECT_FALSE(TheRun()->isDie);

  // Turned upside down and lifted by 2, the car comes down on its head.
  Car()->object().SetPositionAndAngle(Car()->Position() + Vec2(2, 2), 180);
  ASSERT_TRUE(game.WaitUntil(ResultShows, 4));
  EXPECT_TRUE(game.Shows("Game Over"));
  game.Press("Replay");
  game.RunFrames(2);
  EXPECT_FALSE(TheRun()->isDie);
  // The coins have moved from the run to the purse: 100 there, and the new run starts from 0.
  EXPECT_EQ(TheRun()->totalMoney, 100);
  EXPECT_EQ(TheRun()->moneyEarned, 0);
}

TEST(CarCourse, ReverseStopsAtTheStartAndPauseStopsEverything) {
  TestGame game(kCarCourse);
  Hold(game, "Brake");
  game.Wait(8);
  EXPECT_NEAR(Car()->movement, -0.24, 0.002);
  // The brake builds up reverse throttle all this time, to -0.24 after eight seconds and -0.5 half
  // a second later, yet the car must not get more than 0.2 behind its start.
  EXPECT_GT(Metres(), -0.2);
  game.Wait(0.5F);
  EXPECT_EQ(Car()->movement, -0.5F);
  game.Up(0);
  game.RunFrames(2);

  // Hung in the air, the car would fall at once if time went on, so an unchanged position shows
  // that physics stands still. After the resume it has to drop.
  Car()->object().Translate({3, 3});
  game.Press("Pause");
  const Vec2 paused = Car()->Position();
  game.Wait(1);
  EXPECT_EQ(Car()->Position(), paused);
  game.Press("Resume");
  game.Wait(0.3F);
  EXPECT_LT(Car()->Position().y, paused.y);
}

TEST(CarCourse, KeysDriveAndPause) {
  TestGame game(kCarCourse);
  input::FeedKey("Right", true);
  game.Wait(2);
  EXPECT_GT(Metres(), 5);
  // The key is released before the pause, so that the throttle can be back at 0 when it is
  // checked.
  input::FeedKey("Right", false);
  input::FeedKey("Escape", true);
  game.RunFrames(2);
  EXPECT_EQ(Car()->movement, 0);
  EXPECT_TRUE(game.Shows("Paused"));
}

TEST(CarScreens, KeyCapsKeepClearOfTheLabelsInAnyWindow) {
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    TestGame game(kCarMenu, {.screenSize = screen});
    game.Press("Stages");
    game.Press("Mars");
    // The names returned are compared too, since a screen without a single key cap would have no
    // overlap to find.
    EXPECT_THAT(ExpectKeyCapsClear("purchase"), ElementsAre("Drive"));
    game.Press("Close");
    game.Press("Drive");
    ASSERT_TRUE(game.WaitUntil([] { return ActiveSceneIndex() == kCarCourse; }, 1));
    game.Wait(0.5F);
    EXPECT_THAT(ExpectKeyCapsClear("course"), UnorderedElementsAre("Brake", "Gas"));
    // Ends the run directly, which brings up the result without a drive in each window size.
    TheRun()->StartGameOver();
    ASSERT_TRUE(game.WaitUntil(ResultShows, 4));
    EXPECT_THAT(ExpectKeyCapsClear("result"), UnorderedElementsAre("Brake", "Gas", "Replay"));
  }
}

TEST(CarCourse, AnObstacleBurstsUpwardWhenStruck) {
  TestGame game(kCarCourse);
  const Ref<ObjImpact> crates = game.Spawn("car/crates", {Car()->Position().x + 8, 0})->Get<ObjImpact>();
  Hold(game, "Gas");
  // The whole crates are hidden at the blow and their pieces take over. Each piece must then have
  // flown on ahead, and the last one upward as well.
  ASSERT_TRUE(game.WaitUntil([&] { return !crates->visuals->IsActive(); }, 3));
  game.Wait(0.4F);
  for (const Ref<Collider>& piece : crates->collider2Ds) EXPECT_GT(piece->Position().x, crates->Position().x + 0.5F);
  EXPECT_GT(crates->collider2Ds.back()->Position().y, 2);
}

TEST(CarCourse, TheStartLineAndTheFramingAreTheSameInAnyWindow) {
  for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
    TestGame game(kCarCourse, {.screenSize = screen});
    game.RunFrames(2);
    EXPECT_NEAR(FindObject("sign2")->Position().x - Car()->StartPos.x, 100, 0.1) << screen.x;
    // The pixels that one world unit takes up in this window. Dividing by it turns the car's place
    // on the screen into metres from the left edge, which can be compared between windows: with a
    // bonus offset of 0 the car would stand 3 metres in.
    const float metre = game.Screen({1, 0}).x - game.Screen({0, 0}).x;
    EXPECT_NEAR(game.Screen(Car()->Position()).x / metre, 3 - FindFirst<CameraController>()->BonusOffset.x, 0.1);
  }
}

TEST(CarCourse, ObjectsThatWereSwitchedOffAreReusedByName) {
  TestGame game(kCarCourse);
  const Ref<ObjectManager> objects = TheRun()->objectManager;
  // Made in the switched-off state, the spare is free to be handed out. GetObject switches it on,
  // and from then on it is in use and must not be given out a second time.
  const Ref<Object> spare = objects->Generate("Vehicle", false);
  EXPECT_FALSE(spare->IsActive());
  EXPECT_EQ(objects->GetObject("Vehicle"), spare);
  EXPECT_TRUE(spare->IsActive());
  EXPECT_NE(objects->GetObject("Vehicle"), spare);
  EXPECT_FALSE(objects->GetObject("Mars"));
}

TEST(CarMenu, BuyingChargesOnlyForWhatItUnlocks) {
  TestGame game(kCarMenu);
  EXPECT_TRUE(game.Shows("5000"));
  EXPECT_TRUE(IsLocked("Motorcycle"));
  game.Wait(0.2F);
  game.Press("Tractor");
  EXPECT_EQ(TimesPlayed("ui/click"), 1);
  // Press throws when it cannot press the control, so this shows that Buy is not on offer for the
  // Tractor.
  EXPECT_THROW(game.Press("Buy"), std::runtime_error);

  game.Press("Motorcycle");
  game.Press("Buy");
  // A second purchase of the same vehicle, past the button, must cost nothing. The Motorcycle
  // takes 4000 of the 5000 once, which leaves the 1000 expected below.
  FindFirst<MainMenu>()->Purchase();
  EXPECT_FALSE(IsLocked("Motorcycle"));
  EXPECT_TRUE(IsLocked("Tractor"));
  EXPECT_EQ(prefs::GetInt("Money"), 1000);
  EXPECT_EQ(prefs::GetInt("Vehicle"), 1);

  game.Press("Stages");
  game.Press("Mars");
  game.Press("Buy");
  game.Wait(0.2F);
  // The remaining 1000 do not pay for Mars, so it stays locked and the purse stays as it is.
  EXPECT_TRUE(game.Shows("Not enough coins!"));
  EXPECT_TRUE(IsLocked("Mars"));
  EXPECT_EQ(prefs::GetInt("Money"), 1000);

  game.Press("Close");
  game.Press("Home");
  EXPECT_TRUE(game.WaitUntil([] { return ActiveSceneIndex() == kStart; }, 6));
}

TEST(CarMenu, AStoredChoiceOutOfRangeCountsAsTheFirst) {
  TestGame game(kCarMenu);
  prefs::SetInt("Vehicle", 9);
  prefs::SetInt("Stage", -1);
  // The menu is loaded again to read the stored choices, one above the range and one below it.
  // Both must fall back to the first entry.
  game.Load(kCarMenu);
  EXPECT_TRUE(FindObject("Buggy")->Child("selected")->IsActive());
  game.Press("Stages");
  EXPECT_TRUE(FindObject("Countryside")->Child("selected")->IsActive());
}

}  // namespace
