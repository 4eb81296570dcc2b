/*
 * Plays the grid room through real touches and checks what ends up in the scene, in the saved
 * preferences and on screen. World points go through the room's screen conversion before a finger
 * lands on them, so the same coordinates serve at different window sizes. The small helpers split
 * one gesture into hold, drag and release on finger 0, which lets a test look at the room between
 * the stages. Managers are reached as singletons and placed things through references that turn
 * false once their object is destroyed, which is how removals are checked. The tests run from the
 * opening and the tutorial through placing and editing to the item bar.
 */
#include "support/grid_room.h"

#include <set>

#include "body/grid/body_path.h"
#include "core/water.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/feed.h"
#include "engine/storage/preferences.h"
#include "engine/ui/frame.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/interactor_controller.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/screens/popup_new_character.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/screens/trash_bin.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "support/adverts.h"

using namespace engine;
using enum localization;

namespace {

ACTION Action() { return MainActionController::Instance()->GetCurrentAction(); }

// Matches on the name of the scene object, so a result depends on placed items carrying their
// level's name. It searches the scene afresh at each call, and destroyed items drop out of the
// count.
int CountPlaced(const std::string& levelName) {
  return std::ranges::count(FindAll<ItemSceneController>(), levelName,
                            [](const auto& placed) { return placed->object().name; });
}

// Leaves finger 0 down on return, so a test has to call Release before it starts another gesture.
// The 0.35 seconds make this a hold rather than a tap.
void HoldAt(GridRoom& room, Vec2 point) {
  room.Down(0, room.Screen(point));
  room.Wait(0.35F);
}

// Expects the finger to be down already. The two extra frames let the dragged item catch up with
// the finger's last position before anything is checked.
void DragTo(GridRoom& room, Vec2 point) {
  room.Glide(0, room.Screen(point), 0.2F);
  room.RunFrames(2);
}

void Release(GridRoom& room) {
  room.Up(0);
  room.RunFrames(2);
}

TEST(GridRoomOpening, TheTutorialLeadsToPlacedItemsOnceAtAnyWindowSize) {
  // The shapes run from 4:3 (1024 by 768) through 16:9 to the wide 20:9 of 2400 by 1080, so a
  // button or a world point that drifts with the aspect ratio would show up here.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
    SCOPED_TRACE(screen.x);
    TestGame game(kGridRoom, {.screenSize = screen});
    game.Wait(0.2F);
    EXPECT_TRUE(game.Shows("500"));
    // One dummy stands in the room before the first step, which makes it the baseline: a tap
    // during the tutorial must leave 1, and the finished steps must make it 2.
    EXPECT_EQ(CountPlaced("Dummy"), 1);
    game.Press("Step1");
    game.Tap(game.Screen({-4, 0}));
    EXPECT_EQ(CountPlaced("Dummy"), 1) << "the player's own taps place nothing yet";
    for (const char* step : {"Step2", "Step3", "Step4", "Step5", "Step6"}) game.Press(step);
    EXPECT_EQ(CountPlaced("Dummy"), 2);
    EXPECT_TRUE(std::ranges::any_of(FindAll<ItemSceneController>(), [](const auto& placed) {
      // The bound on x proves that the bomb went to the far right, not merely that one was
      // created.
      return placed->object().name == "Cherry Bomb" && placed->Position().x > 5.5F;
    }));
    EXPECT_EQ(prefs::GetInt("HAS_SHOW_TUTORIAL"), 1);
    game.Press("Try");
    EXPECT_EQ(CountPlaced("Tin Robot"), 1);

    // Preferences outlive the scene, so the second visit must show neither the tutorial's prompt
    // nor the offer of a new character.
    game.Load(kGridRoom);
    game.Wait(0.2F);
    EXPECT_FALSE(game.Shows("Pick the dummy"));
    EXPECT_FALSE(game.Shows("New character"));
  }
}

TEST(GridRoomOpening, TheNewCharacterStaysOnOfferWhileThereIsNoRoomForIt) {
  GridRoom room;
  prefs::SetInt("NewCharacter", 0);
  // With a limit of one, the walker added below fills the room, and the first try has nowhere to
  // put the new character.
  SpawnItemController::Instance()->maxRangeFit = 1;
  room.AddWalker({0, 0});
  // The loop value doubles as the expected result. On pass 0 the room is full, so the preference
  // stays 0 and no robot appears; on pass 1 the room has been cleared, so both become 1.
  for (const int tried : {0, 1}) {
    FindFirst<PopupNewCharacter>()->ShowNewItem();
    room.Wait(0.5F);
    room.Press("Try");
    EXPECT_EQ(prefs::GetInt("NewCharacter"), tried);
    EXPECT_EQ(CountPlaced("Tin Robot"), tried);
    // Takes the walker away, which is what gives the second pass its free place.
    room.Clear();
  }
}

TEST(GridRoomOpening, TheCatalogueIsSound) {
  GridRoom room;
  std::set<int> ids;
  std::set<std::string> names;
  for (const GridLevel& level : GridRoom::Catalogue()) {
    SCOPED_TRACE(level.Name());
    // Ids are compared for entries of index 0 only. The short circuit skips higher indexes before
    // the insert, so further levels of an item may share its id.
    EXPECT_TRUE(level.index > 0 || ids.insert(level.item->itemID).second);
    // Names have to be unique over the whole catalogue, because levels are looked up and placed
    // items counted by name.
    EXPECT_TRUE(names.insert(level.Name()).second);
    EXPECT_TRUE(level.Data().sprt);
  }
  for (const RewardData& lock : UpgradeDataManager::Instance()->ListItemReward) {
    // An item that is won as a reward must not carry a price in coins as well.
    EXPECT_EQ(GridRoom::Level(lock.ItemnName).Data().coinToUpgrade, 0) << lock.ItemnName;
  }
  for (const DailyData& gift : UpgradeDataManager::Instance()->DailyDatas) {
    // A daily gift has to be something a new player does not own yet.
    EXPECT_FALSE(UpgradeDataManager::Instance()->itemHasUnlocked(gift.Item, gift.itemLevel)) << gift.Item.Name();
  }
}

TEST(GridPlacement, FloorItemsFitEdgeToEdgeAndNotInMidAir) {
  GridRoom room;
  const auto first = room.Place("Cherry Bomb", bottom, 0.1F);
  // The finger comes down 0.6 to the right of the first bomb's spot, yet the second lands exactly
  // one unit along. The free place beside the neighbour decides the position, not the finger.
  const auto second = room.TapAt({0.7F, -3.2F});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->Position() - first->Position(), Vec2(1, 0));
  EXPECT_NEAR(first->Position().y, GridRoom::kFloor + 0.75F, 1e-4);
  // Checked before the bad tap, so that the message seen two lines on can only come from that tap.
  EXPECT_FALSE(room.Shows("Invalid Location!"));
  EXPECT_FALSE(room.TapAt({0, 0}));
  EXPECT_TRUE(room.Shows("Invalid Location!"));

  // Still uses the bomb chosen by Place, since the selection survives both successful and refused
  // taps.
  for (const localization side : {top, left, right}) {
    const auto placed = room.TapAt(GridRoom::PointOn(side));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Side(), side);
  }
}

TEST(GridPlacement, AFifthCharacterEvictsTheOldestEvenWhenItIsRefused) {
  GridRoom room;
  room.Edit();
  // Four characters stand at -6, -3, 0 and 3 before the fifth is tried.
  const auto oldest = room.Place("Dummy", center, -6);
  for (const float x : {-3.0F, 0.0F, 3.0F}) ASSERT_TRUE(room.TapAt({x, 0}));
  // The refused tap still costs the oldest character its place, which leaves three rather than
  // four.
  EXPECT_FALSE(room.TapAt({0, -4.9F}));
  EXPECT_FALSE(oldest);
  EXPECT_EQ(SpawnItemController::Instance()->currentCharacter(), 3);
}

TEST(GridPlacement, AutomaticPlacementLeavesTheSelectionAloneAndStopsAtThreeRagdolls) {
  GridRoom room;
  room.Pick("Cherry Bomb");
  SpawnItemController::Instance()->AutoCreatUnit = true;
  // Just long enough for the first automatic character.
  room.Wait(5.2F);
  EXPECT_EQ(SpawnItemController::Instance()->currentCharacter(), 1);
  // The mid-air tap fails and the ceiling accepts the next one. That is how a bomb behaves and not
  // a character, so the automatic spawn has not replaced the player's choice.
  EXPECT_FALSE(room.TapAt({0, 0.5F}));
  EXPECT_TRUE(room.TapAt(GridRoom::PointOn(top)));
  // By now 26.2 seconds have passed, over five times the wait that produced the first character,
  // so a count of 3 shows a cap and not a lack of time.
  room.Wait(21);
  EXPECT_EQ(SpawnItemController::Instance()->currentCharacter(), 3);
}

TEST(GridPlacement, ACancelledTouchPlacesNothingAndLetsGo) {
  GridRoom room;
  // Ends the touch with a cancel where a normal gesture would lift the finger. The check in
  // between records whether the touch had taken hold of something, so the second call proves that
  // a real grab was let go.
  const auto cancelTouchAt = [&](Vec2 point, bool grabs) {
    room.Down(0, room.Screen(point));
    room.RunFrames(2);
    EXPECT_EQ(InteractorController::Instance()->holding, grabs);
    input::FeedTouchCancel(0);
    room.RunFrames(2);
  };
  room.Pick("Dummy");
  cancelTouchAt({3, 0}, false);
  EXPECT_EQ(CountPlaced("Dummy"), 0);
  const auto walker = room.AddWalker({0, -3.5});
  cancelTouchAt(walker->GetHeadPath()->Position(), true);
  EXPECT_FALSE(InteractorController::Instance()->holding);
  // Being held must not leave the walker frozen after the touch is gone.
  EXPECT_TRUE(walker->canMove);
}

TEST(GridPlacement, NoTouchOfAnAdvertisementPlacesOrGrabsAnything) {
  GridRoom room;
  room.Pick("Dummy");
  const auto walker = room.AddWalker({0, -3.5});
  // Taken with the walker already in the room, so the later comparisons hold whatever name the
  // walker counts under.
  const int dummies = CountPlaced("Dummy");
  const Vec2 floor = GridRoom::PointOn(bottom, 5);
  const Vec2 beside = GridRoom::PointOn(bottom, -7);

  for (const Vec2 point : {floor, beside}) {
    // Shown anew on each pass, because the tap that follows closes it.
    adverts::ShowInterstitial(room);
    room.Tap(room.Screen(point));
    room.RunFrames(2);
    EXPECT_FALSE(adverts::InterstitialIsUp());
    EXPECT_EQ(CountPlaced("Dummy"), dummies) << point.x;
  }
  // Held on the walker while the card runs out, and lifted after it.
  adverts::ShowInterstitial(room);
  HoldAt(room, walker->GetHeadPath()->Position());
  DragTo(room, {2, 0});
  EXPECT_FALSE(InteractorController::Instance()->holding);
  // The card ends by itself while the finger is still down. The release then reaches the room with
  // no card in front of it, and must not be taken for a tap that places a dummy.
  room.Wait(3);
  EXPECT_FALSE(adverts::InterstitialIsUp());
  Release(room);
  EXPECT_EQ(CountPlaced("Dummy"), dummies);
  EXPECT_EQ(Action(), ACTION::Spawn);

  EXPECT_TRUE(room.TapAt(floor)) << "the room still answers once the card has gone";
}

TEST(GridPlacement, ASecondTitanReplacesTheFirstAndASharkBringsItsWater) {
  GridRoom room;
  // One titan may stand in the room at a time, and here the newcomer wins: the first reference
  // turns false although the two stand five units apart.
  const auto first = room.Place("Jukebox Jumbo", center, -5);
  const auto second = room.Place("Big Riveter", center, 0);
  ASSERT_TRUE(second);
  EXPECT_FALSE(first);

  EXPECT_TRUE(room.Place("Shark", center, 5));
  EXPECT_TRUE(FindObject("WaterLevel"));
  // The two probes, 0.2 apart, pin the water's surface to about two units above the floor.
  EXPECT_TRUE(core::IsInsideWater({0, GridRoom::kFloor + 1.9F}));
  EXPECT_FALSE(core::IsInsideWater({0, GridRoom::kFloor + 2.1F}));
}

TEST(GridEditing, AHeldItemSnapsChangesSideRollsBackAndGoesInTheBin) {
  GridRoom room;
  const auto moved = room.Place("Cherry Bomb", bottom, -3);
  // The bomb is still selected, so a plain tap is enough to place the second one.
  const auto other = room.TapAt(GridRoom::PointOn(bottom, 3));
  const Vec2 start = moved->Position();
  HoldAt(room, start);
  DragTo(room, start + Vec2{1, 0});
  Release(room);
  // The same gesture is repeated after Edit, so the phase alone accounts for the different
  // outcome.
  EXPECT_EQ(moved->Position(), start) << "not in the play phase";

  room.Edit();
  HoldAt(room, start);
  DragTo(room, start + Vec2{0.8F, 0.3F});
  // Of the drag by 0.8 and 0.3, the item takes 0.75 along the floor and none of the rise: it moves
  // in steps along its surface and stays attached to it.
  EXPECT_EQ(moved->Position(), start + Vec2(0.75, 0));
  DragTo(room, GridRoom::PointOn(top));
  EXPECT_EQ(moved->visualRenderer->color, moved->validColor);
  Release(room);
  EXPECT_EQ(moved->Side(), top);
  // The release on the ceiling made this the item's home, so it is the place that the next,
  // refused move has to return to.
  const Vec2 hung = moved->Position();

  HoldAt(room, hung);
  DragTo(room, other->Position());
  // While held, the item already reports the side under the finger, even where it may not stay.
  // Releasing it there must therefore restore the side as well as the position.
  EXPECT_EQ(moved->Side(), bottom);
  EXPECT_EQ(moved->visualRenderer->color, moved->invalidColor);
  Release(room);
  EXPECT_EQ(moved->Position(), hung);
  EXPECT_EQ(moved->Side(), top);
  EXPECT_FALSE(moved->visualRenderer->IsEnabled());

  HoldAt(room, hung);
  // The bin belongs to the interface, so its screen point is turned into a world point first;
  // DragTo converts it back.
  DragTo(room, ScreenToWorld(ui::ScreenPointOf(TrashBin::Instance()->object())));
  Release(room);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(other);
}

TEST(GridEditing, AWalkerIsMovedFromWhereItHasGotTo) {
  GridRoom room;
  const auto walker = room.AddWalker({0, -3.5});
  room.Wait(3);
  room.Edit();
  // After three seconds of walking the limbs have left the spot where the item was placed, so the
  // hold aims at a limb's current position.
  HoldAt(room, walker->totalPaths.back()->Position());
  DragTo(room, {-6, 0});
  Release(room);
  EXPECT_LT(Distance(walker->totalPaths.back()->Position(), {-6, 0}), 0.3F);
  // The item's own object has to come along with the limbs. It gets a wider tolerance than the
  // limb that was held.
  EXPECT_LT(Distance(walker->GetInParents<ItemSceneController>()->Position(), {-6, 0}), 1);
}

TEST(GridEditing, AnItemDestroyedInMidDragEndsTheMove) {
  GridRoom room;
  room.Edit();
  const auto moved = room.Place("Cherry Bomb", bottom);
  HoldAt(room, moved->Position());
  ASSERT_TRUE(SpawnItemController::Instance()->moving);
  // Destroyed with the finger still down, which leaves the move without its item before any
  // release arrives.
  moved->object().Destroy();
  room.RunFrames(2);
  EXPECT_FALSE(SpawnItemController::Instance()->moving);
  Release(room);
  // A move that had not really ended would still occupy the finger, and this placement would fail.
  EXPECT_TRUE(room.Place("Cherry Bomb", bottom));
}

TEST(GridBar, DeleteRemovesTheNewestThatIsLeft) {
  GridRoom room;
  const auto first = room.Place("Cherry Bomb", bottom, -3);
  const auto second = room.TapAt(GridRoom::PointOn(bottom, 0));
  const auto third = room.TapAt(GridRoom::PointOn(bottom, 3));
  room.Press("Delete");
  EXPECT_TRUE(first && second && !third);
  // Removed behind the bar's back. The bar must cope with a record whose object is gone.
  first->object().Destroy();
  room.Press("Delete");
  EXPECT_FALSE(second);
  EXPECT_FALSE(room.Shows("No item to delete."));
  // Nothing is left, and the message has to come on this very press: the bomb destroyed by hand
  // must not use one up.
  room.Press("Delete");
  EXPECT_TRUE(room.Shows("No item to delete."));
}

TEST(GridBar, ACellSelectsUnlessItIsTheSelectedOne) {
  GridRoom room;
  // Going back to Dummy selects it again because Tin Robot was chosen in between. Only the
  // repeated press further down hits the selected cell and clears the tool.
  for (const char* cell : {"Dummy", "Tin Robot", "Dummy"}) room.Press(cell);
  EXPECT_EQ(SpawnItemController::Instance()->currentSelected.Name(), "dummy");
  EXPECT_EQ(Action(), ACTION::Spawn);
  room.Press("Dummy");
  EXPECT_EQ(Action(), ACTION::None);
  EXPECT_FALSE(room.TapAt({0, 0}));
}

TEST(GridBar, ACardThatArrivesMovesNoCellUntilTheTabIsShownAgain) {
  GridRoom room;
  room.Press("Bombs");
  const auto card = FindObject("NativeCard1");
  // Follows the last cell on screen, since a card inserted anywhere before it would push it to the
  // right.
  const auto lastCellAt = [] { return ui::ScreenPointOf(*FindObject("Rocket Gun")).x; };
  ASSERT_FALSE(card->Descendant("content")->IsActive());
  const float before = lastCellAt();
  ASSERT_TRUE(room.WaitUntil([&] { return card->Descendant("content")->IsActive(); }, 10));
  // Gives the layout time to run, so that an unwanted shift would be visible by now.
  room.RunFrames(2);
  EXPECT_EQ(lastCellAt(), before);
  room.Press("Bombs");
  EXPECT_GT(lastCellAt(), before + 50);
}

TEST(GridBar, CanHideTheBannerAfterFiveSeconds) {
  GridRoom room;
  room.Edit();
  room.Play();
  SelectBarController::Instance()->hideBanner();
  room.Wait(4.9F);
  EXPECT_TRUE(FindObject("HouseBanner"));
  room.Wait(0.2F);
  EXPECT_FALSE(FindObject("HouseBanner"));
}

TEST(GridBar, OnePanelIsOpenAtATimeAndTheBackdropLastsOneVisit) {
  GridRoom room;
  // Joins the names of the panels it finds. Two open at once would give a longer string such as
  // PowerPanelRopePanel, so one comparison covers both the right panel and the absence of the
  // others.
  const auto open = [] {
    std::string names;
    for (const char* panel : {"PowerPanel", "RopePanel", "BackdropPanel"}) names += FindObject(panel) ? panel : "";
    return names;
  };
  // Looks the object up at each call, because loading the room replaces it.
  const auto backdrop = [] { return FindObject("Backdrop")->Get<SpriteRenderer>()->sprite.Name(); };
  room.Press("Powers");
  EXPECT_EQ(open(), "PowerPanel");
  room.Press("Ropes");
  EXPECT_EQ(open(), "RopePanel");
  room.Press("Backdrops");
  EXPECT_EQ(open(), "BackdropPanel");
  room.Press("Backdrop city");
  EXPECT_EQ(backdrop(), "grid/backdrops/city");
  room.Press("Dummy");
  EXPECT_EQ(open(), "");
  room.Load(kGridRoom);
  EXPECT_EQ(backdrop(), "grid/backdrops/lab");
}

}  // namespace
