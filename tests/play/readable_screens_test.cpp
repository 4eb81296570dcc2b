/*
 * Walks through the game's screens and fails where a text cannot be read against what lies behind
 * it. A Visit pairs a name with a function that starts a game, opens screens by pressing buttons
 * and has them read, either directly or through LookAt once they have settled. The parameterised
 * test at the end plays a visit from kVisits at the sizes in kScreens. Assertions on a known text
 * come before many of the readings, so that a visit cannot pass by reading the wrong screen.
 */
#include <fmt/format.h>

#include <array>
#include <functional>

#include "controls/plovik/rate_controller.h"
#include "controls/rewards.h"
#include "creatures/titans/control_popup.h"
#include "creatures/titans/titan.h"
#include "engine/graphics/camera.h"
#include "engine/input/feed.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "fighters/ragdoll.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_interstitial.h"
#include "shell/ads/reward_dialog_panel.h"
#include "shell/car/car_controller.h"
#include "shell/car/car_mode_manager.h"
#include "shell/rewards/item_daily.h"
#include "support/adverts.h"
#include "support/grid_room.h"
#include "support/sandbox.h"
#include "support/writing.h"

using namespace engine;

namespace {

// Aspect ratios of 16:9, 4:3 and 20:9, so layouts are tried both squarer and much wider than the
// first.
constexpr std::array kScreens{Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}};

/// A way through some of the game's screens, looking at each on the way.
struct Visit {
  const char* name;
  std::function<void(const harness::GameOptions&)> play;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages; otherwise it would print the bytes of the struct.
void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

/// Lets what has just opened settle, then reads it.
void LookAt(TestGame& game, const std::string& screen, const std::vector<std::string>& excused = {}) {
  game.Wait(0.5F);
  ExpectReadable(screen, excused);
}

/// Taps the first locked item of the room, which asks whether to watch a video for it.
void OpenRewardPanel(Sandbox& game) {
  const auto lock = FindFirst<controls::RewardLock>();
  // Brings the lock into view, because the tap below is aimed at its place in the world. The
  // camera stays there, so a visit that goes on to use the room must move it back.
  Camera::Main()->object().SetPosition({lock->Position().x, 3});
  game.Pick("Cone");
  game.TapAt(lock->Position());
}

Rect PlaceOf(const Object& object) { return ui::PlacementOf(object).ScreenRect(); }

/// Fails unless the part in front lies on the screen apart from each of the panels behind it, rims included: a sheet
/// or a passing note must leave whole what stands open.
void ExpectApart(const Object& front, const std::vector<Ref<Object>>& behind, Vec2 screen) {
  const Rect place = PlaceOf(front);
  EXPECT_TRUE(Inside(place, {{}, screen})) << front.Path() << " at " << Show(place);
  for (const Ref<Object>& panel : behind) {
    EXPECT_FALSE(place.Overlaps(PlaceOf(*panel)))
        << front.Path() << " at " << Show(place) << " over " << panel->Path() << " at " << Show(PlaceOf(*panel));
  }
}

/// Fails for each shown button, its own aside, that the object lies over, even behind a dialog's shade.
void ExpectClearOfButtons(const Object& front) {
  const Rect place = PlaceOf(front);
  for (const Ref<ui::Button>& button : FindAll<ui::Button>()) {
    // Buttons inside the object belong to it and are bound to overlap it.
    if (button->object().IsWithin(front)) continue;
    const Rect under = PlaceOf(button->object());
    EXPECT_FALSE(place.Overlaps(under)) << front.Path() << " at " << Show(place) << " over " << button->object().Path()
                                        << " at " << Show(under);
  }
}

void OpenDialog(TestGame& game, const char* button, const char* screen, const char* close = "Close") {
  game.Press(button);
  LookAt(game, screen);
  game.Press(close);
  // Gives the dialog time to go before the caller presses the next button.
  game.Wait(0.5F);
}

const Visit kVisits[] = {
    {"start-up",
     [](const harness::GameOptions& options) {
       // Without a scene the game goes through its own start-up: the first reading comes after 1 s
       // and the app-open card is expected by 2.2 s.
       TestGame game(options);
       game.Wait(1);
       ExpectReadable("loading screen and consent sheet");
       game.Wait(1.2F);
       ASSERT_TRUE(game.Shows("Let's play"));
       ExpectReadable("app-open card");
       game.Press("CloseAd");
       LookAt(game, "daily reward over the consent sheet");
       // Both are open at once here, and the sheet must not cut into the daily reward's panel.
       ExpectApart(*FindObject("ConsentForm")->Child("sheet"), {FindObject("DailyPopup")->Child("panel")},
                   options.screenSize);
       game.Press("ConsentAgree");
       LookAt(game, "daily reward");
       game.Press("Claim1");
       game.Wait(0.5F);
       const Ref<ItemDaily> claimed = FindObject("Day1")->Get<ItemDaily>();
       ASSERT_TRUE(claimed->Done->IsActive());
       for (const Ref<ui::Text>& name :
            {claimed->object().Child("day")->Get<ui::Text>(), claimed->levelName, claimed->kelmarName}) {
         EXPECT_FALSE(IsCovered(*name)) << name->PlainText() << " is hidden on a claimed slot";
       }
       // The tick stands over the spent Claim button on purpose: a claimed slot shows it was claimed, not how to claim.
       ExpectReadable("daily reward, claimed", {"Claim"});
       // The second day's reward is taken by video, which brings up the rewarded card.
       game.Press("Video2");
       ASSERT_TRUE(adverts::RewardedViewIsUp());
       ExpectReadable("rewarded card");
     }},
    {"start screen",
     [](const harness::GameOptions& options) {
       TestGame game(kStart, options);
       LookAt(game, "start screen");
       OpenDialog(game, "Settings", "settings");
       OpenDialog(game, "Rate", "rating");
       // This dialog is dismissed with Stay, which keeps the game on the start screen for the
       // steps after it.
       OpenDialog(game, "Exit", "leaving", "Stay");
       game.Press("Shop");
       LookAt(game, "shop");
       game.Press("FreeTab");
       LookAt(game, "free shop");
       // The same item is tried twice: a cancelled video must give the failure toast and leave the
       // button, and a completed one must remove it.
       game.Press("Unlock1");
       adverts::CancelRewardedView(game);
       ASSERT_TRUE(game.Shows("Claim reward failed!"));
       ExpectReadable("shop toast");  // while it is at full strength, before it fades
       for (const Object* toast : FindObject("Toasts")->Child("lines")->Children()) {
         ExpectApart(*toast, {FindObject("ShopPopup")->Child("panel")}, options.screenSize);
         ExpectClearOfButtons(*toast);
       }
       game.Press("Unlock1");
       adverts::CompleteRewardedView(game);
       game.Wait(0.5F);
       ASSERT_FALSE(FindObject("Unlock1"));
       ExpectReadable("free shop, unlocked");
     }},
    {"advertisements",
     [](const harness::GameOptions& options) {
       TestGame game(kStart, options);
       AdsIntergration::Instance()->interstitialController->TryShowAd();
       // Two frames bring up the notice, which comes before the advertisement itself; the card
       // must follow within a second.
       game.RunFrames(2);
       ASSERT_TRUE(game.Shows("Ad break"));
       ExpectReadable("ad break notice");
       ASSERT_TRUE(game.WaitUntil(adverts::InterstitialIsUp, 1));
       ExpectReadable("interstitial card");
       game.Press("CloseAd");
       // The answer is ignored, as only the look of the dialog matters here.
       RewardDialogPanel::Instance()->AskForReward([](bool) {}, "a free toy");
       LookAt(game, "reward dialog");
     }},
    {"birth prompt",
     [](const harness::GameOptions& options) {
       TestGame game(kStart, options);
       game.Press("Plovik");
       LookAt(game, "birth prompt counting down");
       // The prompt counts down first and offers Confirm only afterwards.
       game.Wait(5);
       ASSERT_TRUE(game.Shows("Confirm"));
       ExpectReadable("birth prompt");
       game.Press("Year");
       ExpectReadable("birth prompt, the year chosen for typing over");
       // The year is typed in two halves, 19 and then 87, so that the half-filled field can be
       // read in between.
       input::FeedText("19");
       for (int blink = 0; blink < 2; ++blink) {  // the caret is seen every other half second
         LookAt(game, "birth prompt, typing");
       }
       input::FeedText("87");
       game.Press("Confirm");
       ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Loading"); }, 2));
       ExpectReadable("loading a mode");
     }},
    {"car menu",
     [](const harness::GameOptions& options) {
       TestGame game(kCarMenu, options);
       LookAt(game, "vehicles");
       game.Press("Stages");
       LookAt(game, "stages");
       // An empty purse makes the purchase fail, which is what brings up the toast.
       prefs::SetInt("Money", 0);
       game.Press("Mars");
       game.Press("Buy");
       game.Wait(0.2F);
       ASSERT_TRUE(game.Shows("Not enough coins!"));
       ExpectReadable("car toast");
     }},
    {"car course",
     [](const harness::GameOptions& options) {
       TestGame game(kCarCourse, options);
       LookAt(game, "course");
       game.Press("Pause");
       LookAt(game, "paused");
       game.Press("Resume");
       // Nearly empties the tank so that the warning comes within seconds instead of after a long
       // drive.
       FindFirst<CarController>()->fuel = 0.1F;
       ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("LOW FUEL"); }, 3));
       ExpectReadable("low fuel");
       CarModeManager::Instance()->StartGameOver();
       ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Game Over"); }, 4));
       LookAt(game, "game over");
       game.Press("Replay");
       game.RunFrames(2);
       // StartGameOver leads to both endings; the goal flag has to be set before the call to get
       // the completed one.
       CarModeManager::Instance()->ReachGoal = true;
       CarModeManager::Instance()->StartGameOver();
       ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Game Complete!!"); }, 2));
       LookAt(game, "game complete");
     }},
    {"Plovik screens",
     [](const harness::GameOptions& options) {
       Sandbox game(kPlovik, options);
       game.Press("Pause");
       LookAt(game, "Plovik paused");
       game.Press("Pause");
       // Moves the controller's clock on by 600 so that the prompt is due at once.
       FindFirst<Plovik::RateController>()->deltaTime += 600;
       game.Wait(0.5F);
       ASSERT_TRUE(game.Shows("Having fun?"));
       ExpectReadable("Plovik rate prompt");
       game.Press("Close");
       OpenRewardPanel(game);
       game.Wait(0.5F);
       ASSERT_TRUE(game.Shows("Watch"));
       ExpectReadable("Plovik reward panel");
     }},
    {"Kelmar screens",
     [](const harness::GameOptions& options) {
       Sandbox game(kKelmar, options);
       OpenRewardPanel(game);
       game.Wait(0.5F);
       ASSERT_TRUE(game.Shows("Watch"));
       ExpectReadable("Kelmar reward panel");
       game.Press("Close");
       // Undoes the camera move made by OpenRewardPanel, as the fighter and the titan are tapped
       // near the middle of the room.
       Camera::Main()->object().SetPosition({0, 3});
       game.Press("Home");
       LookAt(game, "Kelmar leaving");
       game.Press("Stay");

       const auto fighter = game.Spawn("kelmar/ragdolls/human", {-4, 1.5})->Get<fighters::Ragdoll>();
       game.Wait(1);
       const Vec2 head = fighter->Head()->Position();
       // Two taps in a row on the same spot open the unit's popup.
       game.TapAt(head);
       game.TapAt(head);
       ASSERT_TRUE(FindObject("UnitPopup"));
       LookAt(game, "unit control popup");
       game.Press("Release");
       game.Wait(0.5F);

       game.Place("Cuckoo Colossus", {4, 1});
       game.Wait(0.5F);
       // Takes the last titan listed; the comparison with CurrentTitan below confirms that the
       // popup belongs to the one tapped.
       const Ref<titans::Titan> titan = FindAll<titans::Titan>().back();
       game.Tap(game.Screen(titan->Figure().Position()));
       game.RunFrames(2);
       ASSERT_EQ(FindFirst<titans::ControlPopup>()->CurrentTitan, titan);
       LookAt(game, "titan popup");
     }},
    {"Kelmar offer",
     [](const harness::GameOptions& options) {
       TestGame game(kKelmar, options);
       prefs::SetInt("NewCharacterKM", 0);
       // The scene is loaded again after the preference is cleared, so that the offer is decided
       // with the new value.
       game.Load(kKelmar);
       game.Wait(0.5F);
       ASSERT_TRUE(game.Shows("New titan!"));
       ExpectReadable("titan offer");
     }},
    {"grid room offer",
     [](const harness::GameOptions& options) {
       GridRoom room(options);
       room.Press("AddCoins");
       ASSERT_TRUE(room.Shows("1000 coin"));
       LookAt(room, "coin offer");
     }},
    {"Plovik properties",
     [](const harness::GameOptions& options) {
       Sandbox game(kPlovik, options);
       game.Press("More");
       LookAt(game, "Plovik menu over the bar");
       // A second press closes the menu again before the pistol is placed.
       game.Press("More");
       const Ref<Object> pistol = game.Place("Pistol", {0, 0.5F});
       game.Wait(1);
       game.Tap(game.Screen(pistol->Position()));
       ASSERT_TRUE(game.Shows("Properties"));
       LookAt(game, "properties of a pistol");
       for (const char* editor : {"Rotate", "Size", "Colour", "Gravity", "Fire rate", "Spin speed"}) {
         game.Press(editor);
         LookAt(game, editor);
         // Returns to the list of properties, where the button of the next editor is found.
         game.Press("Back");
       }
     }},
    {"grid room",
     [](const harness::GameOptions& options) {
       GridRoom room(options);
       LookAt(room, "grid room");
       room.Place("Dummy", localization::bottom, 2);
       ASSERT_TRUE(room.Shows("Tap the room to place more"));
       LookAt(room, "grid room, the row put away after a placing");
       for (const char* panel : {"Powers", "Ropes", "Backdrops"}) {
         room.Press(panel);
         LookAt(room, panel);
         // The button that opened the panel also puts it away, which clears the room for the next
         // one.
         room.Press(panel);
       }
       room.Press("Upgrades");
       LookAt(room, "upgrade centre");
       room.Press("Back");
       room.Press("Characters");
       room.Press("Watch for Disco Dummy");
       LookAt(room, "unlock popup");
     }},
    {"sandbox loading",
     [](const harness::GameOptions& options) {
       for (const TestScene menu : {kPlovikMenu, kKelmarMenu}) {
         TestGame game(menu, options);
         game.Wait(3.5F);
         game.Press("Play");
         game.Wait(0.5F);
         // The percentage shows that the loading screen is up, not the menu it was started from.
         ASSERT_TRUE(game.Shows("%"));
         ExpectReadable(fmt::format("loading from menu {}", static_cast<int>(menu)));
       }
     }},
};

class ReadableScreens : public testing::TestWithParam<Visit> {};
INSTANTIATE_TEST_SUITE_P(Everywhere, ReadableScreens, testing::ValuesIn(kVisits));

TEST_P(ReadableScreens, TextsStandOutFromWhatLiesBehindThem) {
  // An ASSERT inside a visit returns only from its play function, so the remaining sizes are still
  // tried after a failure. The trace adds the size, such as 1280x720, to the messages.
  for (const Vec2 screen : kScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    GetParam().play({.screenSize = screen});
  }
}

}  // namespace
