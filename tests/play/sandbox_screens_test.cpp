/*
 * Plays through the screens around the two sandboxes: help, pausing, the fighter popup, locked
 * items, menus, settings and rating. The tests press controls by name, let game time pass, and
 * then ask which texts show, which scene is active and which objects are left. Loading a scene
 * inside one game keeps the state of that run, and several tests use this to tell what is
 * remembered from what starts anew. The waits belong to the steps, since overlays, advertisements
 * and scene changes need game time to come and go.
 */
#include "controls/item_bar.h"
#include "controls/kelmar/loading.h"
#include "controls/kelmar/popup_unit_active.h"
#include "controls/kelmar/ui_controller.h"
#include "controls/plovik/loading.h"
#include "controls/plovik/rate_controller.h"
#include "controls/rewards.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/frame.h"
#include "fighters/kelmar/ragdoll_controller.h"
#include "services/services.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

/// Stands in for the store, and notes the ratings that it is opened with.
struct NotingStore : services::Store {
  // Puts a new store in place of the current one and returns it. The services own it, so the
  // reference holds only until another store is installed. The cast fits because the assignment
  // yields the pointer that was just filled.
  static NotingStore& Install() {
    return static_cast<NotingStore&>(*(services::Get().store = std::make_unique<NotingStore>()));
  }
  void QueryUpdate(std::function<void(std::optional<services::UpdateInfo>)>) override {}
  // Opening the page without stars is noted as 0, so the list has one entry for each opening.
  void OpenPage(std::optional<int> reviewStars) override { ratings.push_back(reviewStars.value_or(0)); }
  void OpenPolicy() override {}

  std::vector<int> ratings;
};

// Gives a scene change up to five seconds and tells whether it came about, so callers can stop
// there if the rest depends on it.
bool Arrives(TestGame& game, int scene) {
  return game.WaitUntil([scene] { return ActiveSceneIndex() == scene; }, 5);
}

TEST(SandboxHelp, OpensOnceByItselfAndAlwaysFromItsFirstPage) {
  TestGame game(kPlovik);
  game.Wait(0.2F);
  EXPECT_TRUE(game.Shows("Fill the room"));
  // Going back from the first page leads round to another page, and the help is closed there. That
  // matters for the second opening below.
  game.Press("Previous");
  EXPECT_TRUE(game.Shows("Change anything"));
  game.Press("Close");

  game.Press("Pause");
  game.Press("Help");
  // One step on shows the page after the first, which proves that the help did not reopen where it
  // was closed.
  game.Press("Next");
  EXPECT_TRUE(game.Shows("Grab and throw"));

  game.Load(kPlovik);
  game.Wait(0.2F);
  EXPECT_FALSE(game.Shows("How to play"));
}

TEST(PlovikDisplay, PausesHidesAndLeavesWhilePaused) {
  Sandbox game(kPlovik);
  game.Press("Hide");
  EXPECT_FALSE(game.Shows("Character"));
  game.Press("Hide");

  const auto cone = game.Spawn("props/cone", {0, 4});
  game.Press("Pause");
  // A cone at height 4 would fall, so an unchanged position half a second later shows that the
  // room really stands still.
  const Vec2 frozen = cone->Position();
  game.Wait(0.5F);
  EXPECT_EQ(cone->Position(), frozen);
  game.Press("Home");
  EXPECT_TRUE(Arrives(game, kStart));
  // Leaving while paused must set time running again, or the next scene would stand still.
  EXPECT_EQ(TimeScale(), 1);
}

TEST(PlovikDisplay, AResetWhilePausedEmptiesTheRoomAndRunsOn) {
  Sandbox game(kPlovik);
  const auto cone = game.Spawn("props/cone", {0, 4});
  game.Press("Pause");
  game.Press("Reset");
  // The reference turns false once its object is destroyed, so this waits for the reset to remove
  // the cone.
  EXPECT_TRUE(game.WaitUntil([&] { return !cone; }, 5));
  EXPECT_EQ(ActiveSceneIndex(), kPlovik);
  EXPECT_EQ(TimeScale(), 1);
  const auto next = game.Spawn("props/cone", {0, 4});
  game.Wait(0.3F);
  // The new cone has to sink by more than 0.2 in 0.3 seconds, which it could not do if the pause
  // had outlasted the reset.
  EXPECT_LT(next->Position().y, 3.8F);
}

TEST(KelmarDisplay, AttackAllSwitchesTheFightersThereAreAndHomeAsksFirst) {
  Sandbox game(kKelmar);
  const auto fighter = game.Spawn("kelmar/ragdolls/human", {0, 2})->Get<fighters::Ragdoll>();
  game.Press("Attack all");
  EXPECT_TRUE(fighter->isAutoAttack);
  game.Press("Attack all");
  EXPECT_FALSE(fighter->isAutoAttack);

  game.Press("Home");
  game.Press("Stay");
  game.Press("Home");
  game.Press("Leave");
  EXPECT_TRUE(Arrives(game, kStart));
}

TEST(KelmarUnitPopup, SteersTheDoubleTappedFighterUntilItIsGone) {
  // The three ways for the steering to end: the player lets go, the fighter dies, or its object
  // vanishes. Each must close the popup and bring the item bar back.
  const std::function<void(Sandbox&, fighters::Ragdoll&)> endings[] = {
      [](Sandbox& game, fighters::Ragdoll&) { game.Press("Release"); },
      [](Sandbox&, fighters::Ragdoll& fighter) { fighter.Dead(); },
      [](Sandbox&, fighters::Ragdoll& fighter) { fighter.object().Destroy(); }};
  Sandbox game(kKelmar);
  // The fighters stand at -4, 2 and 8, well apart, because the first ending leaves its fighter
  // standing in the room.
  for (float x = -4; const auto& end : endings) {
    const auto fighter = game.Spawn("kelmar/ragdolls/human", {x, 1.5})->Get<fighters::Ragdoll>();
    game.Wait(1);
    game.TapAt(fighter->Head()->Position());
    game.TapAt(fighter->Head()->Position());
    EXPECT_FALSE(game.Shows("Character"));

    // The finger rests 80 pixels left of the control's centre for two seconds, which must carry
    // the head more than one unit to the left.
    game.Down(0, ui::ScreenPointOf(*FindObject("Walk")) - Vec2{80, 0});
    game.Wait(2);
    game.Release();
    EXPECT_LT(fighter->Head()->Position().x, x - 1);

    end(game, *fighter);
    game.Wait(0.1F);
    EXPECT_TRUE(game.Shows("Character"));
    EXPECT_FALSE(FindObject("UnitPopup"));
    x += 6;
  }
}

TEST(LockedItem, AWatchedVideoUnlocksItForTheRun) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    const auto lock = FindFirst<controls::RewardLock>();
    // Brings the lock into view, since the taps below go to its place on the screen.
    Camera::Main()->object().SetPosition({lock->Position().x, 3});
    game.Pick("Cone");
    game.TapAt(lock->Position());
    // The tap on the lock must not use the picked cone, and it drops the choice as well.
    EXPECT_FALSE(controls::ItemBar::Current()->HasSelection());
    game.Press("Close");
    ASSERT_TRUE(lock);

    game.Wait(3);
    game.TapAt(lock->Position());
    game.Press("Watch");
    game.Wait(3.5F);
    game.Wait(0.2F);
    EXPECT_FALSE(lock);

    // A new load builds the scene again, so a missing lock shows that the unlocking is kept for
    // the run and not just in the old scene.
    game.Load(scene);
    EXPECT_FALSE(FindFirst<controls::RewardLock>());
  }
}

TEST(LockedItem, AnAnswerAfterItIsGoneIsSkipped) {
  Sandbox game(kKelmar);
  game.Wait(3);
  const auto lock = FindFirst<controls::RewardLock>();
  lock->RequestUnlock();
  game.Press("Watch");
  // The lock goes while the video still runs, so the answer finds nothing to unlock. It must not
  // count for the run either, hence the lock expected after the load.
  lock->object().Destroy();
  game.Wait(3.5F);
  game.Load(kKelmar);
  EXPECT_TRUE(FindFirst<controls::RewardLock>());
}

TEST(PlovikMenu, TurnsItsCarouselAndPlays) {
  Sandbox game(kPlovik);
  game.Press("More");
  game.Press("Menu");
  ASSERT_TRUE(Arrives(game, kPlovikMenu));
  game.Wait(3.5F);
  game.Press("Next");
  EXPECT_TRUE(game.Shows("Wildlife") && !game.Shows("Dummies"));
  game.Press("Previous");
  EXPECT_TRUE(game.Shows("Dummies") && !game.Shows("Wildlife"));

  game.Press("Play");
  ASSERT_TRUE(Arrives(game, kPlovik));
  // The overlay of the first load is still up at 0.5 seconds and gone by 1.2, and the flag is
  // cleared with it.
  game.Wait(0.5F);
  EXPECT_TRUE(game.Shows("100%"));
  game.Wait(0.7F);
  EXPECT_FALSE(game.Shows("100%"));
  EXPECT_FALSE(Plovik::Loading::Instance()->firstLoad);
}

TEST(PlovikMenu, ACardPlaysAndHomeLeaves) {
  for (const auto& [button, scene] : {std::pair{"Armoury", kPlovik}, {"Home", kStart}}) {
    TestGame game(kPlovikMenu);
    game.Wait(1);
    game.Press(button);
    EXPECT_TRUE(Arrives(game, scene)) << button;
  }
}

TEST(PlovikMenu, ALoadedAdvertisementHoldsTheOverlayUntilItIsDone) {
  TestGame game(kPlovikMenu);
  Plovik::Loading::Instance()->FirstAdsLoaded();
  game.Wait(2);
  EXPECT_TRUE(game.Shows("100%"));
  Plovik::Loading::Instance()->FirstAdsCompleted();
  EXPECT_FALSE(game.Shows("100%"));
}

TEST(KelmarMenu, RemembersTheMapAndPlaysOnIt) {
  // Starts in the room and not in the menu, so that the odd map number is stored before the menu
  // reads it and falls back to 0.
  TestGame game(kKelmar);
  prefs::SetInt("CURRENT_MAP", 99);
  game.Load(kKelmarMenu);
  EXPECT_EQ(prefs::GetInt("CURRENT_MAP"), 0);
  game.Press("Night");
  game.Press("Play");
  ASSERT_TRUE(Arrives(game, 4));
  game.RunFrames(2);
  EXPECT_TRUE(FindObject("Night"));
  EXPECT_FALSE(FindObject("Day"));
}

TEST(KelmarMenu, TheFirstAdvertisementIsAwaitedForSevenSecondsUnlessItComes) {
  for (const bool comes : {false, true}) {
    TestGame game(kKelmarMenu);
    Kelmar::Loading& loading = *Kelmar::Loading::Instance();
    loading.Run(loading.StartFirstLoadInterAd());
    // Stops half a second short of the seven, when both cases still wait. The further second ends
    // at 7.5, past the limit, where only an advertisement that came shows 100%.
    game.Wait(6.5F);
    EXPECT_TRUE(game.Shows("%"));
    if (comes) loading.ShowOpenAds();
    game.Wait(1);
    EXPECT_EQ(game.Shows("100%"), comes);
    loading.FirstAdComplete();
    EXPECT_FALSE(game.Shows("%"));
  }
}

TEST(KelmarMenu, LowersTheQualityOnlyBelowTwoGigabytes) {
  struct Case {
    int memory;
    int height;
    int particleRays;
  };
  // The two sizes lie on either side of the limit: 2047 megabytes lower both settings, while 2048
  // leave them alone.
  for (const auto& [memory, height, particleRays] : {Case{2047, 480, 32}, Case{2048, 0, 64}}) {
    TestGame game(kKelmarMenu);
    SetDeviceMemory(memory);
    game.Wait(1.7F);
    EXPECT_EQ(Quality().maxScreenHeight, height);
    EXPECT_EQ(Quality().particleRays, particleRays);
  }
}

TEST(SettingsScreen, SavedVolumesHoldAfterARestart) {
  // Declared before both games so that it outlives them: the first saves into it and ends, and the
  // second starts from what it finds there.
  const TemporaryFolder saves;
  {
    TestGame game(kKelmarMenu, {.dataFolder = saves.Path()});
    game.Press("Settings");
    game.Press("Effects volume");
    EXPECT_NEAR(MixerParameter("fxVolume"), -25, 1);
    game.Press("Save");
  }
  TestGame game(kStart, {.dataFolder = saves.Path()});
  EXPECT_NEAR(MixerParameter("fxVolume"), -25, 1);
  EXPECT_EQ(MixerParameter("buttonVolume"), 0);
}

TEST(RateScreen, TakesTheChosenStarsToTheStore) {
  // Installs a fresh store at each call, so the ratings of the menu's round do not count in the
  // sandbox's.
  const auto rate = [](TestGame& game) {
    const NotingStore& store = NotingStore::Install();
    game.Press("Rate us");
    game.Press("Star 3");
    game.Press("Review");
    EXPECT_EQ(store.ratings, std::vector{3});
    EXPECT_FALSE(game.Shows("How many stars"));
  };
  {
    TestGame menu(kKelmarMenu);
    rate(menu);
  }
  Sandbox game(kPlovik);
  game.Press("More");
  rate(game);
}

TEST(RatePrompt, ReturnsUntilThePlayerHasRated) {
  Sandbox game(kPlovik);
  const NotingStore& store = NotingStore::Install();
  const auto prompt = FindFirst<Plovik::RateController>();
  // Moves the prompt's own clock forward instead of playing for minutes, then runs two frames for
  // it to notice.
  const auto showsAfter = [&](float seconds) {
    prompt->deltaTime += seconds;
    game.RunFrames(2);
    return game.Shows("Having fun?");
  };
  EXPECT_TRUE(showsAfter(600));
  game.Press("Close");
  // Closing starts a new wait: 419 seconds are too few, but 181 more make 600 and bring the prompt
  // back.
  EXPECT_FALSE(showsAfter(419));
  EXPECT_TRUE(showsAfter(181));
  game.Press("5 stars");
  EXPECT_EQ(store.ratings, std::vector{5});
  EXPECT_FALSE(showsAfter(600));

  // The load makes a new controller, so it is looked up again. It must know of the rating and not
  // track at all.
  game.Load(kPlovik);
  EXPECT_FALSE(FindFirst<Plovik::RateController>()->isTracking);
}

}  // namespace
