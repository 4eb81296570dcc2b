/*
 * Works the item bars of two sandbox scenes by touch and checks what they spawn, where, and when
 * they refuse. A press chooses a tab or a cell, a tap in the world places the chosen item, and the
 * on-screen messages and live counts show which limit applied. The first scene keeps its selection
 * after placing and spawns below the finger; the second spawns at the finger and forgets the
 * selection after a while or after certain taps. Limits for characters, for single items and for
 * items as a whole are checked apart from one another.
 */
#include "controls/hud.h"
#include "controls/kelmar/item_bar_controller.h"
#include "controls/plovik/item_bar_controller.h"
#include "core/layers.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "fighters/ragdoll.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/ads/native_ads_item.h"
#include "support/sandbox.h"

using namespace engine;
using controls::Hud;
using controls::ItemBar;

namespace {

// Relies on the list of items beginning with a character. Tests use it where the limit for
// characters matters and the name does not.
std::string FirstCharacter(const Sandbox& game) { return game.Items().front().itemName; }

TEST(ItemBar, EveryCellHasAnIconAndItsOwnName) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    std::set<std::string> names;
    for (const auto& tab : ItemBar::Current()->ItemCategories) {
      // Pressing the open tab would close it, so the current one is skipped.
      if (ItemBar::Current()->currentCategories != tab) game.Press(tab->button->object().name);
      for (const auto& cell : tab->items) {
        const std::string& name = cell->currentData.itemName;
        EXPECT_TRUE(names.insert(name).second) << name;
        // An icon may be a sprite of its own or be put together from child objects; either will
        // do.
        EXPECT_TRUE(cell->itemImg->sprite || !cell->itemImg->object().Children().empty()) << name;
      }
    }
  }
}

TEST(ItemBar, NothingSpawnsInsideTheFloorOrAWall) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    // Brings the right-hand end of the world into view, so that the tap close to the wall is on
    // screen.
    Camera::Main()->object().SetPosition({14, 3.7F});
    for (const controls::Item& item : game.Items()) {
      SCOPED_TRACE(item.itemName);
      const auto spawned = game.Place(item.itemName, {17.8F, scene == kPlovik ? -0.8F : 0.2F});
      ASSERT_TRUE(spawned);
      for (const auto& collider : spawned->GetAllInTree<Collider>()) {
        if (collider->IsTrigger() || !collider->IsEnabled()) continue;
        // Together the two limits describe a corner at a height of 0 and an x of 18, with 0.15 to
        // spare for shapes that settle slightly into it.
        EXPECT_GT(collider->Bounds().min.y, -0.15F) << collider->object().name;
        EXPECT_LT(collider->Bounds().max.x, 18.15F) << collider->object().name;
      }
      // Empties the corner for the next item while leaving the scenery in place. Whole trees are
      // destroyed from the root, so no parts of a jointed item stay behind.
      for (const auto& body : FindAll<RigidBody>()) {
        if (body->Position().x > 10 && body->object().Layer() != layers::kScenery) body->object().Root().Destroy();
      }
    }
  }
}

TEST(PlovikItemBar, SpawnsFiveCharactersBelowTheFinger) {
  Sandbox game(kPlovik);
  const auto first = game.TapAt({2, 3});
  ASSERT_TRUE(first);
  // The finger was at a height of 3 and the character appears at 2, one unit below it and in line
  // with it.
  EXPECT_LT(Distance(first->Position(), {2, 2}), 0.01F);
  EXPECT_EQ(first->Get<fighters::Ragdoll>()->lastDirection, 1);

  game.Press("Flip");
  // These four and the first make five, which fills the limit.
  for (const int x : {-7, -4, -1, 5}) {
    const auto next = game.TapAt({x, 3});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Get<fighters::Ragdoll>()->lastDirection, -1);
  }
  EXPECT_TRUE(game.Shows("Character: 5/5"));
  EXPECT_FALSE(game.TapAt({8, 5}));
  EXPECT_TRUE(game.Shows("LIMIT PLAYER...!"));
  // The limit concerns characters alone, so a prop can still be placed.
  EXPECT_TRUE(game.Place("Cone", {8, 4}));

  // Declared dead before it is removed. The wait then covers both the update of the count and the
  // disappearance of the message.
  first->Get<fighters::Ragdoll>()->Dead();
  first->Destroy();
  game.Wait(1.1F);
  EXPECT_TRUE(game.Shows("Character: 4/5"));
  EXPECT_FALSE(game.Shows("LIMIT"));
}

TEST(PlovikItemBar, RefusesTheFloorAndIgnoresTapsOnTheInterface) {
  Sandbox game(kPlovik);
  EXPECT_FALSE(game.TapAt({7, -0.5}));
  EXPECT_TRUE(game.Shows("INVALID LOCATION"));

  game.Press("Help");
  game.Press("Close");  // Gone from under the finger by the time the tap is announced.
  // A character is selected from the start, so a tap that got through the window would have
  // spawned one here.
  EXPECT_TRUE(Hud::Current()->currentCharacter.empty());
}

TEST(PlovikItemBar, AllowsTwentyFiveSwordsAndAsManyAfterAReset) {
  Sandbox game(kPlovik);
  for (int round = 0; round < 2; ++round) {
    // Spreads the swords over five columns from -6 to 6: the eighth, with i = 7, gives 2 * 3 - 6 =
    // 0.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(game.Place("Sword", {i % 5 * 3 - 6, 4})) << i;
    EXPECT_FALSE(game.Place("Sword", {8, 4.5}));
    EXPECT_TRUE(game.Shows("LIMIT SWORD...!"));
    // The second round needs all 25 places again, so a reset has to clear the count along with the
    // swords.
    game.Press("Reset");
    game.Wait(5);
  }
}

TEST(PlovikItemBar, PropsCountTowardTheirLimitWhileTheyLive) {
  Sandbox game(kPlovik);
  for (const char* name : {"Crate", "Plank", "Vase", "Brick", "Press Weight", "Cone", "Drum", "Tyre"}) {
    const auto prop = game.Place(name, {0, 1});
    EXPECT_EQ(Plovik::ItemBarController::LiveCount(name), 1) << name;
    prop->Destroy();
    // The count drops when the destroyed object is really gone, which takes a moment longer than
    // the call.
    game.RunFrames(2);
    EXPECT_EQ(Plovik::ItemBarController::LiveCount(name), 0) << name;
  }
}

TEST(PlovikItemBar, CountsNeverFallBelowZeroAndTooManyNamesStopAllItems) {
  Sandbox game(kPlovik);
  using Bar = Plovik::ItemBarController;
  Bar::AddItem("thing", 1);
  // Takes away more than was added, and the result has to stop at 0 instead of going to -1.
  Bar::AddItem("thing", -2);
  EXPECT_EQ(Bar::LiveCount("thing"), 0);
  // Six hundred names with nothing alive under them must not add up to a limit, as the cone that
  // follows shows.
  for (int i = 0; i < 600; ++i) Bar::AddItem(std::to_string(i), -1);
  EXPECT_TRUE(game.Place("Cone", {-3, 2}));

  // Reuses 500 of the names above. Had those been stored as -1, they would now stand at 0 and the
  // limit would not be reached.
  for (int i = 0; i < 500; ++i) Bar::AddItem(std::to_string(i), 1);
  EXPECT_FALSE(game.Place("Cone", {0, 2}));
  EXPECT_TRUE(game.Shows("LIMIT ITEMS...!"));
  // Characters are exempt from this limit on items as a whole.
  EXPECT_TRUE(game.Place(FirstCharacter(game), {3, 2}));
}

TEST(PlovikItemBar, ASecondPressDeselectsACellAndClosesATab) {
  Sandbox game(kPlovik);
  const auto bar = ItemBar::Current();
  const auto defaultCell = bar->ItemCategories.front()->items.front();
  EXPECT_TRUE(defaultCell->IsSelected());
  // The tab is open already, so this press closes it, and the selection goes with it.
  game.Press("Tab Character");
  EXPECT_FALSE(bar->scrollSelectionObject->IsActive());
  EXPECT_FALSE(bar->HasSelection());

  game.Press("Tab Character");
  game.Pick("Cone");
  EXPECT_FALSE(defaultCell->IsSelected());
  // The cone is selected at this point; pressing it again leaves nothing to place.
  game.Press("Cone");
  EXPECT_FALSE(game.TapAt({0, 3}));
}

TEST(PlovikItemBar, AnotherToolClosesTheListAndKeepsTheItem) {
  Sandbox game(kPlovik);
  const auto bar = ItemBar::Current();
  game.Pick("Cone");
  game.Press("Rope");
  EXPECT_FALSE(bar->scrollSelectionObject->IsActive());
  EXPECT_FALSE(bar->currentCategories);
  for (const auto& tab : bar->ItemCategories) EXPECT_FALSE(tab->button->IsSelected()) << tab->object().name;
  // Closing by way of another tool differs from a second press on the tab, which drops the
  // selection.
  EXPECT_EQ(bar->slectedItem.itemName, "Cone");

  game.Press("Tab Materials");
  EXPECT_TRUE(bar->scrollSelectionObject->IsActive());
  // No cell was pressed since the tab was opened, so what is placed is the cone kept from before.
  EXPECT_TRUE(game.TapAt({0, 3}));
}

TEST(PlovikItemBar, AdvertisementsFollowTheOpenList) {
  Sandbox game(kPlovik);
  const auto card = Plovik::ItemBarController::Instance()->nativeAdsItems.front();
  game.Press("Tab Stabbing");
  ASSERT_FALSE(card->content->IsActive());
  const auto lastCell = FindObject("Icicle");
  ASSERT_TRUE(game.WaitUntil([&] { return card->content->IsActive(); }, 30));
  // A card that arrives while its list is open goes behind the last cell, so that nothing moves
  // under the player's finger.
  EXPECT_LT(lastCell->SiblingIndex(), card->object().SiblingIndex()) << "it pushed cells aside as it loaded";
  game.Press("Tab Materials");
  EXPECT_TRUE(card->content->IsActive());
  // Opening another tab is the moment when the loaded card takes its proper place, fourth in the
  // row.
  EXPECT_EQ(card->object().SiblingIndex(), 3);
}

TEST(PlovikItemBar, TheBinErasesUntilATapOnNothingOrALongPress) {
  Sandbox game(kPlovik);
  const auto drum = game.Spawn("props/drum", {3, 0.7});
  game.Press("Bin");
  game.TapAt(drum->Position());
  EXPECT_FALSE(drum);
  game.TapAt({7, -0.5});
  // The tap hit the floor, which cannot be erased but is not nothing, so the mode stays on.
  EXPECT_TRUE(ItemBar::Current()->EraseObject);
  // Empty air ends the mode. The tap is used up by that and places no item.
  EXPECT_FALSE(game.TapAt({0, 3}));
  EXPECT_FALSE(ItemBar::Current()->EraseObject);

  game.Press("Bin");
  game.Grab({0, 3});
  EXPECT_FALSE(ItemBar::Current()->EraseObject);
}

TEST(KelmarItemBar, SpawnsAtTheFingerAndForgetsItsSelection) {
  Sandbox game(kKelmar);
  const auto bar = ItemBar::Current();
  const auto cone = game.Place("Cone", {2, 3});
  ASSERT_TRUE(cone);
  EXPECT_LT(Distance(cone->Position(), {2, 3}), 0.1F);
  EXPECT_FALSE(bar->scrollSelectionObject->IsActive());
  // The selection lasts about five seconds after placing: still there at 4.7, gone at 5.1.
  game.Wait(4.7F);
  EXPECT_TRUE(bar->HasSelection());
  game.Wait(0.4F);
  EXPECT_FALSE(bar->HasSelection());

  EXPECT_FALSE(game.Place("Cone", {7, -0.5}));
  EXPECT_TRUE(game.Shows("Invalid location"));
  // A refused place drops the selection at once, without the five seconds.
  EXPECT_FALSE(bar->HasSelection());

  game.Place("Cone", {-3, 4});
  game.TapAt({-6, 4});
  EXPECT_FALSE(bar->HasSelection()) << "after a double tap";
}

TEST(KelmarItemBar, EachTitanTakesAPickOfItsOwn) {
  Sandbox game(kKelmar);
  ASSERT_TRUE(game.Place("Jukebox Jumbo", {0, 3}));
  // Other items stay selected for a time, but a titan gives up the selection as soon as it is
  // placed.
  EXPECT_FALSE(ItemBar::Current()->HasSelection());
  // Keeps the two taps apart, so that the refusal comes from the missing selection and not from
  // their following each other quickly.
  game.Wait(0.5F);
  EXPECT_FALSE(game.TapAt({5, 4}));
}

TEST(KelmarItemBar, AFighterDropsInEveryTenSecondsUpToTheLimit) {
  Sandbox game(kKelmar);
  game.Load(kKelmar);
  // A live reference, taken after the load because loading builds the scene and its display anew.
  const auto& fighters = Hud::Current()->currentCharacter;
  game.Wait(9.9F);
  EXPECT_EQ(fighters.size(), 0U);
  game.Wait(0.3F);
  EXPECT_TRUE(game.Shows("Character :1/5"));

  // With the one that dropped in, these make five. Another ten seconds must then add none, and
  // placing one by hand is refused too.
  for (const int x : {-15, -12, 12, 15}) game.Spawn(game.Items().front().itemPrefap.Name(), {x, 2});
  game.Wait(10.2F);
  EXPECT_EQ(fighters.size(), 5U);
  EXPECT_FALSE(game.Place(FirstCharacter(game), {8, 5}));
  EXPECT_TRUE(game.Shows("Limit human!"));
}

TEST(KelmarItemBar, ALockedEntryShowsOnceItHasBeenWon) {
  Sandbox game(kKelmar);
  const auto tab = ItemBar::Current()->ItemCategories.front();
  const auto cell = tab->items.front();
  // Locks an entry that is normally open, so the test does not depend on which entries the game
  // locks.
  UpgradeDataManager::Instance()->ItemKMLock.push_back(cell->currentData.itemName);
  prefs::SetString("Item_KM_Active", cell->currentData.itemName);
  // The lock is looked at while the cell is set up, so a change of the preference shows only after
  // another Setup.
  cell->Setup(cell->currentData, *tab);
  // Asks for the cell's own switch, which does not depend on whether the list around it is open.
  EXPECT_TRUE(cell->object().IsActiveSelf());

  prefs::Delete("Item_KM_Active");
  cell->Setup(cell->currentData, *tab);
  EXPECT_FALSE(cell->object().IsActiveSelf());
}

}  // namespace
