/*
 * Selects objects in the Plovik room and edits them in the properties panel, much as a player's
 * fingers would. The Editing fixture turns gestures into touches, and the tests read the outcome
 * from the panel, the current action, the controls on offer and the objects themselves. A typical
 * test lays an item, selects it by a tap or a held box, opens an editor, enters a value and looks
 * at the object. Taps add to the selection, while a tap or box on empty space clears it. An open
 * editor holds the box back, so it must be closed before the next one.
 */
#include <functional>

#include "controls/buttons.h"
#include "controls/plovik/properties_panel_controller.h"
#include "controls/plovik/selectable_kinds.h"
#include "engine/audio/mixer.h"
#include "engine/input/feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "fighters/ragdoll.h"
#include "machines/world_control.h"
#include "shell/ads/ads_intergration.h"
#include "support/adverts.h"
#include "support/limbs.h"
#include "support/sandbox.h"
#include "weapons/explosives.h"
#include "weapons/ranged_weapon.h"

using namespace engine;
using body::body_material;
using Plovik::ACTION;
using Plovik::SelectableObject;

namespace {

constexpr const char* kDummy = "plovik/ragdolls/dummy";
constexpr const char* kPistol = "plovik/firearms/pistol";
constexpr const char* kBow = "plovik/firearms/bow";
constexpr const char* kSword = "plovik/melee/sword";
constexpr const char* kDrum = "plovik/props/drum";
constexpr Vec2 kEmptySpace{-5, 5};

// Looks the panel up at each call, because tests that start several games would otherwise keep a
// panel of an ended one. A Plovik game must be running.
Plovik::PropertiesPanelController& Panel() { return *Plovik::PropertiesPanelController::Instance(); }
ACTION Mode() { return Plovik::MainActionController::Instance()->currentAction; }
size_t SelectedCount() { return Panel().Selected().size(); }
Color ColorOf(const Object* object) { return object->Get<SpriteRenderer>()->color; }

/// The Plovik sandbox, with the gestures of selecting and editing.
class Editing : public Sandbox {
 public:
  explicit Editing(harness::GameOptions options = {}) : Sandbox(kPlovik, std::move(options)) {}

  // Drops the item from a small height and waits until it has come to rest, so that later gestures
  // aim at a place where it stays.
  Ref<Object> Lay(const std::string& templateName, float x) {
    const auto item = Spawn(templateName, {x, 0.6});
    Wait(0.7F);
    return item;
  }

  // Aims at the middle of the collider and not at the object's position, which need not lie on its
  // body.
  void TapOn(const Object& object) { Tap(Screen(object.GetInTree<Collider>()->Bounds().Center())); }

  void StartBox(Vec2 from) {
    // Holding a finger still is what starts a box. The 0.6 seconds are just long enough, and
    // shorter holds leave the box unopened.
    Down(0, Screen(from));
    Wait(0.6F);
  }

  /// Boxes all that stands between two places.
  void Box(float left, float right) {
    // Reaches from height 5 to just below the floor, so only the left and right edges decide what
    // is touched. It replaces the earlier selection, and a box over nothing clears it.
    StartBox({left, 5});
    DragTo({right, -0.1}, 0.1F);
    Release();
  }

  bool Offers(const std::string& name) const {
    return std::ranges::count(Controls(), name, &harness::Control::name) > 0;
  }

  Vec2 PixelOf(const std::string& name) const {
    const auto controls = Controls();
    // If no control has the name, the search yields the number of controls as index, and at()
    // throws instead of reading past the end.
    return controls.at(std::ranges::find(controls, name, &harness::Control::name) - controls.begin()).pixel;
  }

  /// Types into the open editor's number field.
  void Enter(const std::string& text) {
    Press("Percent");
    input::FeedText(text);
    // The frame between lets the field take the text before Return confirms it. Two more frames
    // then let the value reach the objects.
    RunFrames(1);
    input::FeedKey("Return", true);
    input::FeedKey("Return", false);
    RunFrames(2);
  }

  /// Opens an editor, types a percent and goes back.
  void Edit(const std::string& editor, int percent) {
    // Goes back to the panel with the selection kept, so several edits can follow one another.
    Press(editor);
    Enter(std::to_string(percent));
    Press("Back");
  }

  /// Holds a finger that many pixels from a control's centre, for a moment.
  void Push(const std::string& name, Vec2 offset) {
    // The centre is read before the touch. The offset may lead far beyond the control, as when a
    // slider is pushed to its end.
    const Vec2 center = PixelOf(name);
    Down(0, center);
    Glide(0, center + offset, 0.1F);
    Release();
  }
};

TEST(Selection, TapsAddUpUntilOneHitsNothing) {
  Editing game;
  const auto drum = game.Lay(kDrum, -2);
  const auto sword = game.Lay(kSword, 1);
  game.TapOn(*drum);
  // A second tap on the same drum neither adds it twice nor lets it go.
  game.TapOn(*drum);
  EXPECT_EQ(SelectedCount(), 1U);
  EXPECT_EQ(ColorOf(drum), Panel().selectedColor);
  game.TapOn(*sword);
  EXPECT_EQ(SelectedCount(), 2U);
  EXPECT_TRUE(Panel().propertieActive);
  EXPECT_NEAR(Panel().CalculateCentroid().x, (drum->Position().x + sword->Position().x) / 2, 1e-4);

  game.TapAt(kEmptySpace);
  EXPECT_EQ(SelectedCount(), 0U);
  // Letting go must give back the object's own colour, which for an unpainted sprite is the
  // default one.
  EXPECT_EQ(ColorOf(drum), Color{});
  EXPECT_EQ(Mode(), ACTION::CameraController);
  EXPECT_FALSE(Panel().propertieActive);
  EXPECT_FALSE(game.Offers("Size"));
}

TEST(Selection, TheBoxHoldsExactlyWhatItTouches) {
  Editing game;
  const auto dummy = Stand(game, kDummy);
  game.Down(0, game.Screen({-2, 4}));
  // Checks the hold from both sides: no box at 0.45 seconds, but one at 0.6.
  game.Wait(0.45F);
  EXPECT_FALSE(Panel().isSelecting);
  game.Wait(0.15F);
  game.DragTo({2, -0.1}, 0.1F);
  game.RunFrames(1);
  EXPECT_EQ(Mode(), ACTION::MultiSelect);
  // Counted while the finger is still down, so the selection must follow the box as it grows, limb
  // by limb.
  EXPECT_EQ(SelectedCount(), dummy->GetAllInTree<body::Limb>().size());

  // The box now ends at height 2.1 and touches only the head. The other limbs must drop out and
  // lose their highlight, though the box held them a moment ago.
  game.DragTo({2, 2.1}, 0.1F);
  game.Release();
  EXPECT_EQ(Panel().SingleSelected(), LimbOf<SelectableObject>(dummy, "head"));
  EXPECT_EQ(ColorOf(dummy->Child("leftLeg")), Color{});
  EXPECT_TRUE(game.Offers("Health"));

  game.Box(-6, -4);
  EXPECT_EQ(Mode(), ACTION::CameraController);
  EXPECT_FALSE(game.Offers("Health"));
}

TEST(Selection, LeavesPinchingErasingAndLockedItemsAlone) {
  Editing game;
  game.Down(0, game.Screen({-2, 4}));
  // The second finger makes this a pinch, so even 0.8 seconds, longer than a box needs, must not
  // open one.
  game.Down(1, game.Screen({2, 4}));
  game.Wait(0.8F);
  EXPECT_FALSE(Panel().isSelecting);
  game.Up(1);
  game.Release();

  game.Lay("plovik/scene/locked_anvil", 3);
  game.Box(2, 4);
  EXPECT_EQ(SelectedCount(), 0U);

  const auto first = game.Lay(kDrum, -3);
  const auto second = game.Lay(kDrum, 0);
  game.Press("Erase");
  game.TapOn(*first);
  EXPECT_FALSE(first);
  // Erasing stays on after a hit, so that several objects can be removed in turn.
  EXPECT_EQ(Mode(), ACTION::Erase);
  game.TapAt({0, second->Get<Collider>()->Bounds().max.y + 0.2});  // Ends erasing, within a finger's reach of it.
  EXPECT_EQ(Mode(), ACTION::CameraController);
  EXPECT_EQ(SelectedCount(), 0U);
}

TEST(Selection, ReachesEveryItemOfTheBar) {
  Editing game;
  for (const controls::Item& entry : game.Items()) {
    SCOPED_TRACE(entry.itemName);
    const auto item = game.Spawn(entry.itemPrefap.Name(), {0, 3});
    // Kept apart from the item, which may have blown itself up by the time the room is cleared.
    const int itemId = item->Id();
    game.RunFrames(2);
    ASSERT_TRUE(item);
    const auto colliders = item->GetAllInTree<Collider>();
    // Triggers are passed over, so the tap is aimed at a solid part of the item.
    const auto solid = std::ranges::find_if(colliders, [](const auto& each) { return !each->IsTrigger(); });
    ASSERT_NE(solid, colliders.end());
    Vec2 spot = (*solid)->Bounds().Center();
    // On a push button the tap would work the machine instead of selecting it, so the spot moves
    // aside. ClosestPoint then brings it back onto the collider if it has left it.
    if (machines::IsPushButtonAt(spot)) spot.x += 0.7F;
    game.Tap(game.Screen((*solid)->ClosestPoint(spot)));
    const auto selected = Panel().SingleSelected();
    // The selected object may be a part of the item, such as a limb, so it only has to lie within
    // it.
    ASSERT_TRUE(selected && selected->object().IsWithin(*item));
    EXPECT_EQ(game.Offers("Fire rate"), item->Get<weapons::RangedWeapon>() != nullptr);
    EXPECT_EQ(game.Offers("Health"), item->Get<fighters::Ragdoll>() != nullptr);

    game.Press("Flip");
    game.Edit("Size", 120);
    const auto explosive = item->Get<weapons::Explosives>();
    if (explosive && entry.itemName != "Smoke Bomb") {  // That one smokes, and never blasts.
      EXPECT_TRUE(explosive->isAlive);
      game.Press("Activate");
      // A blast may destroy the object or merely mark it as spent, and either will do. Six seconds
      // leave time for a fuse.
      EXPECT_TRUE(game.WaitUntil([&] { return !explosive || !explosive->isAlive; }, 6));
    }
    for (Object* root : SceneRoots()) {
      // Relies on ids that rise as objects are made: what has the item's id or a higher one came
      // with it or after it, and the scene's own objects stay.
      if (root->Id() >= itemId) root->Destroy();  // With whatever its tap has fired.
    }
    game.RunFrames(2);
    EXPECT_EQ(Mode(), ACTION::CameraController) << "the panel outlived its object";
  }
}

TEST(PropertiesPanel, ActsOnceOnEachRagdollOfAMixedSelection) {
  Editing game;
  const auto dummy = Stand(game, kDummy)->Get<fighters::Ragdoll>();
  const auto pistol = game.Lay(kPistol, -4);
  const auto drum = game.Lay(kDrum, 2);
  game.Box(-5, 3);
  // A mixed selection offers only what its objects share, so the controls for ragdolls and for
  // guns both disappear.
  EXPECT_FALSE(game.Offers("Health") || game.Offers("Fire rate"));
  game.Press("Flip");
  // All the dummy's limbs are selected, and a turn for each of them could cancel out, so it must
  // turn exactly once. The pistol is mirrored along y and the drum along x.
  EXPECT_EQ(dummy->lastDirection, -1);
  EXPECT_EQ(pistol->LocalScale(), Vec2(1, -1));
  EXPECT_EQ(drum->LocalScale(), Vec2(-1, 1));

  game.Press("Tab Stabbing");
  EXPECT_EQ(SelectedCount(), 0U);
  EXPECT_EQ(ColorOf(drum), Color{});
}

TEST(PropertiesPanel, ShowsAndSwitchesAutoAttack) {
  Editing game;
  const auto first = Stand(game, kDummy, -2)->Get<fighters::Ragdoll>();
  const auto second = Stand(game, kDummy, 3)->Get<fighters::Ragdoll>();
  game.Box(-3, -1);
  game.Press("Auto attack");
  EXPECT_TRUE(first->isAutoAttack && !second->isAutoAttack);
  game.Wait(1);
  EXPECT_NEAR(first->Head()->Position().x, -2, 0.4) << "it walked while the panel was open";

  Panel().ShowSelectPanel();
  // The button shows the state of the selection: on while the attacking dummy is alone, off as
  // soon as one that does not attack joins it.
  EXPECT_TRUE(Panel().autoAttackButton->IsSelected());
  game.TapOn(*second->Head());
  EXPECT_FALSE(Panel().autoAttackButton->IsSelected());
}

TEST(PropertiesPanel, ActivateFiresAGun) {
  Editing game;
  game.Lay(kPistol, -4);
  game.Box(-5, -3);
  game.Press("Activate");
  EXPECT_EQ(TimesPlayed("shots/pistol"), 1);
}

TEST(PropertiesPanel, AFrozenWeaponStaysPutEvenAfterAGrab) {
  for (const char* weapon : {kSword, kPistol}) {
    Editing game;
    const auto item = game.Lay(weapon, 0);
    game.Box(-2, 2);
    game.Press("Freeze");
    // Closes the panel first, so that the next gesture is a grab in the room and not an edit.
    game.Press("Done");
    const Vec2 frozenAt = item->Position();
    game.Grab(frozenAt);
    game.DragTo({0, 3}, 0.2F);
    game.Release();
    EXPECT_LT(Distance(item->Position(), frozenAt), 1e-3);
    EXPECT_TRUE(item->Get<RigidBody>()->IsPositionFrozen());

    game.Box(-2, 2);
    // Selecting the weapon again must show it as frozen, since the next press of the same button
    // is meant to thaw it.
    EXPECT_TRUE(Panel().frezeeButton->IsSelected());
    game.Press("Freeze");
    EXPECT_FALSE(item->Get<RigidBody>()->IsPositionFrozen());
  }
}

TEST(PropertiesPanel, AnOpenEditorHoldsTheBoxBackUntilItCloses) {
  Editing game;
  game.TapOn(*game.Lay(kDrum, 0));
  game.Press("Gravity");
  EXPECT_FALSE(game.Offers("Size"));
  game.StartBox(kEmptySpace);
  EXPECT_FALSE(Panel().isSelecting);
  game.Release();
  // The first tap on empty space closes the editor, after which a box works again.
  game.TapAt(kEmptySpace);
  EXPECT_FALSE(game.Offers("Percent"));
  game.Box(-2, 2);
  EXPECT_EQ(SelectedCount(), 1U);

  // Leaving the editor for another tool closes it just as well.
  game.Press("Gravity");
  game.Press("Tab Stabbing");
  EXPECT_FALSE(game.Offers("Percent"));
  game.Box(-2, 2);
  EXPECT_EQ(SelectedCount(), 1U);
}

TEST(PropertiesPanel, ATapThatAddsALimbClosesTheEditorWhateverTheOtherFingerDoes) {
  using Gesture = std::function<void(Editing&, Vec2, Vec2)>;
  // Finger 0 taps the limb while finger 1 taps the editor's number field, which takes up the typing again.
  const std::pair<const char*, Gesture> gestures[] = {
      {"in the same frames",
       [](Editing& game, Vec2 limb, Vec2 field) {
         // Both fingers come down before a frame runs, and both lift before the next, so the game
         // meets the two taps together.
         game.Down(0, limb);
         game.Down(1, field);
         game.RunFrames(1);
         game.Up(0);
         game.Up(1);
         game.RunFrames(2);
       }},
      {"while the first is held",
       [](Editing& game, Vec2 limb, Vec2 field) {
         // Here the limb's finger comes first and lifts last. The whole tap on the number field,
         // with a shift of three pixels, falls in between.
         game.Down(0, limb);
         game.RunFrames(1);
         game.Down(1, field);
         game.RunFrames(1);
         game.Move(1, field + Vec2{3, 0});
         game.RunFrames(1);
         game.Up(1);
         game.RunFrames(1);
         game.Up(0);
         game.RunFrames(2);
       }},
  };
  // One weapon with the editor to open and the getter that tells what arrived there. Two tunings
  // and two gestures make four games.
  struct Tuning {
    const char* weapon;
    const char* editor;
    float (SelectableObject::*read)() const;
  };
  for (const auto& [weapon, editor, read] : {Tuning{kPistol, "Shot size", &SelectableObject::GetBulletSize},
                                             Tuning{kBow, "Shot speed", &SelectableObject::GetBulletSpeed}}) {
    for (const auto& [fingers, gesture] : gestures) {
      SCOPED_TRACE(std::string(editor) + ", " + fingers);
      Editing game;
      const auto tuned = game.Lay(weapon, -3)->Get<SelectableObject>();
      const auto head = Stand(game, kDummy, 3)->Child("head");
      game.TapOn(tuned->object());
      game.Press(editor);
      game.Press("Percent");
      game.Type("150");  // Not yet confirmed: the tap elsewhere ends the typing.
      // The field's place is looked up before the gesture starts, as the editor closes during it.
      gesture(game, game.Screen(head->Get<Collider>()->Bounds().Center()), game.PixelOf("Percent"));

      EXPECT_TRUE(game.Errors().empty());
      EXPECT_EQ(SelectedCount(), 2U);
      EXPECT_TRUE(game.Offers("Activate") && game.Offers("Size")) << "the panel is shown";
      EXPECT_FALSE(game.Offers(editor) || game.Offers("Percent")) << "in the common group, with no editor";
      EXPECT_FALSE(Panel().isInControl);
      // Typing 150 percent must reach the weapon as 1.5, although the tap that ended the typing
      // was adding a limb to the selection.
      EXPECT_EQ(((*tuned).*read)(), 1.5F) << "the number typed went to the weapon";
    }
  }
}

TEST(PropertiesPanel, NoTouchOfAnAdvertisementReachesTheOpenEditor) {
  Editing game;
  const auto drum = game.Lay(kDrum, 0);
  game.TapOn(*drum);
  game.Press("Size");
  // A touch that got through to empty space would close the editor or clear the selection, so both
  // are asked for.
  const auto editorStands = [&] { return game.Offers("Percent") && SelectedCount() == 1; };
  ASSERT_TRUE(editorStands());

  // A tap on the room ends an interstitial, and a tap beside its card too; neither is a tap on the room.
  for (const Vec2 point : {kEmptySpace, Vec2{-7.5, 2}}) {
    adverts::ShowInterstitial(game);
    game.TapAt(point);
    EXPECT_FALSE(adverts::InterstitialIsUp());
    EXPECT_TRUE(editorStands()) << point.x;
  }
  // A finger that comes down on the card is no touch of the room, even when it lifts after the card has gone.
  adverts::ShowInterstitial(game);
  game.Down(0, game.Screen(kEmptySpace));
  // The advertisement ends by itself while the finger is still down, so the lift happens over the
  // open room.
  game.Wait(3.5F);
  EXPECT_FALSE(adverts::InterstitialIsUp());
  game.Up(0);
  game.RunFrames(2);
  EXPECT_TRUE(editorStands());

  // Nor does a drag across a rewarded view move the drum, or its close button let anything through.
  shell::RequestRewardedView(nullptr);
  const Vec2 where = drum->Position();
  game.Down(0, game.Screen(where));
  game.Glide(0, game.Screen(where + Vec2{3, 2}), 0.3F);
  game.Up(0);
  game.RunFrames(2);
  adverts::CancelRewardedView(game);
  // Gives a drum that was moved after all the time to show it.
  game.Wait(0.5F);
  EXPECT_LT(Distance(drum->Position(), where), 0.05F);
  EXPECT_TRUE(editorStands());
}

TEST(PropertiesPanel, FitsEveryScreen) {
  for (const Vec2 size : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
    Editing game({.screenSize = size});
    game.Lay(kPistol, 0);
    game.Box(-1, 1);
    for (const char* editor : {"Size", "Colour", "Rotate", "Spin speed"}) {
      game.Press(editor);
      game.Press("Back");
    }
    game.Press("Hide");
    EXPECT_FALSE(game.Offers("Done"));
  }
}

TEST(PercentEditors, SizeIsTypedSlidAndReset) {
  Editing game;
  const auto drum = game.Lay(kDrum, 0);
  game.Box(-1, 1);
  // Mirrored first, so that the later sizes must keep the sign: 20 percent is raised to the
  // smallest size, 50, and gives -0.5 across and 0.5 up.
  game.Press("Flip");
  game.Press("Size");
  game.Enter("20");
  EXPECT_EQ(drum->LocalScale(), Vec2(-0.5, 0.5)) << "clamped, and still mirrored";
  EXPECT_EQ(FindFirst<ui::Slider>()->value, 50);
  // A lone minus sign is no number and leaves the size alone.
  game.Enter("-");
  EXPECT_EQ(drum->LocalScale().y, 0.5F);
  // The push goes far past the slider's end and stops at its largest value, 500 percent, which is
  // a scale of 5.
  game.Push("PercentSlider", {400, 0});
  EXPECT_EQ(drum->LocalScale().y, 5);
  EXPECT_TRUE(game.Shows("500"));
  game.Press("ResetValue");
  EXPECT_EQ(drum->LocalScale().y, 1);
}

TEST(PercentEditors, ATypedFractionStaysAsTypedAndChangesNothing) {
  Editing game;
  const auto dummy = Stand(game, kDummy)->GetInTree<SelectableObject>();
  game.Box(-1, 1);
  game.Press("Size");
  game.Press("Percent");
  // A fraction is refused, not rounded: the field keeps the text, while the dummy and the slider
  // stay at 100. The whole number typed afterwards shows that the field still works.
  game.Type("37.5");
  game.Key("Return");
  EXPECT_EQ(FindFirst<ui::NumberField>()->text, "37.5");
  EXPECT_EQ(dummy->GetSize(), 100);
  EXPECT_EQ(FindFirst<ui::Slider>()->value, 100);
  EXPECT_TRUE(game.Shows("WHOLE NUMBERS"));
  game.Press("Percent");
  game.Type("150");
  game.Key("Return");
  EXPECT_EQ(dummy->GetSize(), 150);
  EXPECT_EQ(FindFirst<ui::NumberField>()->text, "150");
}

TEST(PercentEditors, OpenWithTheValueOfALoneObjectAndChangeNothing) {
  Editing game;
  const auto drum = game.Lay(kDrum, -2);
  const auto other = game.Lay(kDrum, 1);
  game.TapOn(*drum);
  game.Edit("Gravity", 150);
  game.TapOn(*other);
  // Two drums with different gravity are selected now, so the field shows 100 and not the first
  // one's 150. Merely opening it must write nothing to either.
  game.Press("Gravity");
  EXPECT_EQ(FindFirst<ui::NumberField>()->text, "100");
  EXPECT_EQ(drum->Get<RigidBody>()->GravityScale(), 1.5F);
  EXPECT_EQ(other->Get<RigidBody>()->GravityScale(), 1);

  game.TapAt(kEmptySpace);
  game.TapOn(*drum);
  game.Press("Gravity");
  EXPECT_EQ(FindFirst<ui::NumberField>()->text, "150");
}

TEST(PercentEditors, AResizedRagdollKeepsItsShapeAndItsFeetOnTheFloor) {
  for (const int percent : {50, 200, 500}) {
    SCOPED_TRACE(percent);
    Editing game;
    const auto dummy = Stand(game, kDummy);
    const auto head = dummy->Child("head");
    // Taken before the resize. With the feet on the floor the head's height grows with the size,
    // so a head at 1.8 should stand at 3.6 after 200 percent.
    const float height = head->Position().y * static_cast<float>(percent) / 100;
    game.Box(-1, 1);
    game.Press("Flip");
    game.Edit("Size", percent);
    // This wait is meant to run out. For a second it watches for a head thrown more than half a
    // unit too high, and meanwhile the body settles for the next check.
    EXPECT_FALSE(game.WaitUntil([&] { return head->Position().y > height + 0.5F; }, 1)) << "it was launched";
    EXPECT_NEAR(head->Position().y, height, height * 0.15);
    EXPECT_TRUE(dummy->Get<fighters::Ragdoll>()->isAlive);
  }
}

TEST(PercentEditors, HealthCountsFromTheMomentOfSelection) {
  Editing game;
  const auto head = LimbOf(Stand(game, kDummy), "head");
  // The health at selection counts as 100 percent: from 75, an entry of 50 gives 37.5, kept as 37,
  // and 300 gives 225.
  head->State().SetHealth(75);
  game.Box(-1, 1);
  game.Edit("Health", 50);
  EXPECT_EQ(HealthOf(head), 37);
  game.Press("Health");
  // Opening the editor again goes back to the 75 of the selection, so percentages do not build on
  // one another.
  EXPECT_EQ(HealthOf(head), 75);
  game.Enter("300");
  EXPECT_EQ(HealthOf(head), 225);
}

TEST(PercentEditors, TuneAFirearm) {
  Editing game;
  const auto pistol = game.Lay(kPistol, 0);
  const auto tuning = pistol->Get<SelectableObject>();
  const float interval = pistol->Get<weapons::RangedWeapon>()->GetCurrentFireDuration();
  game.Box(-1, 1);
  game.Edit("Fire rate", 200);
  game.Edit("Shot speed", 50);
  game.Edit("Shot size", 150);
  game.Edit("Spin speed", 10);
  // Twice the rate means half the time between shots, measured against the interval read before
  // the edit.
  EXPECT_FLOAT_EQ(pistol->Get<weapons::RangedWeapon>()->GetCurrentFireDuration(), interval / 2);
  EXPECT_EQ(tuning->GetBulletSpeed(), 0.5F);
  game.Press("Shot size");
  EXPECT_EQ(FindFirst<ui::NumberField>()->text, "150");
  game.Press("Back");

  for (const char* editor : {"Fire rate", "Shot speed", "Shot size"}) game.Edit(editor, 0);
  game.Press("Activate");  // Nothing may divide by these.
  game.Wait(0.3F);
  // A sword has no shots to tune, and the setter says so by throwing instead of ignoring the call.
  EXPECT_THROW(game.Lay(kSword, 3)->Get<SelectableObject>()->SetBulletSize(50), Plovik::NotSupported);
}

TEST(ColorEditor, PaintsAfterASecondAndThePaintOutlastsTaps) {
  Editing game;
  const auto drum = game.Lay(kDrum, 0);
  game.TapOn(*drum);
  game.Press("Colour");
  game.Press("Blue");
  // Right after opening, a choice of colour has no effect yet and the drum keeps its highlight. A
  // second later the same kind of press paints.
  EXPECT_EQ(ColorOf(drum), Panel().selectedColor);
  game.Wait(1);
  game.Press("Red");
  const Color red = ColorOf(drum);
  EXPECT_GT(red.r, 2 * red.g);

  // Tapping the drum again highlights it over its paint, so the red has to be remembered and put
  // back once the selection ends.
  game.TapOn(*drum);
  game.Press("Done");
  EXPECT_EQ(ColorOf(drum), red);
  game.TapOn(*drum);
  game.Press("Colour");
  // Waits out the first second again. The picker must then start from the drum's paint and not
  // from the highlight.
  game.Wait(1.1F);
  EXPECT_EQ(FindFirst<ui::ColorPicker>()->color, red);
  game.Press("ResetValue");
  game.Press("Back");
  game.Press("Done");
  EXPECT_EQ(ColorOf(drum), Color{});
}

TEST(MaterialEditor, ChangesNothingUntilAChoiceIsMade) {
  Editing game;
  const auto head = LimbOf(Stand(game, kDummy), "head");
  game.Box(-1, 1);
  game.Press("Material");
  game.Press("MaterialList");
  game.Press("Metal");
  EXPECT_EQ(head->body_Material, body_material::steal);
  game.Press("Back");
  // Opening the editor a second time must not put a choice of its own in place of the metal.
  game.Press("Material");
  EXPECT_EQ(head->body_Material, body_material::steal);
  game.Press("ResetValue");
  EXPECT_EQ(head->body_Material, body_material::human);
}

TEST(RotationEditor, TurnsOnlyForAFirmPush) {
  Editing game;
  const auto drum = game.Lay(kDrum, 0);
  game.Box(-1, 1);
  // Held in place so that the drum cannot fall or roll off while the stick is tried.
  game.Press("Freeze");
  game.Press("Rotate");
  // A push of 20 pixels is too slight to turn anything, while 120 pixels to the right turn the
  // drum to face that way.
  game.Push("RotationStick", {20, 0});
  EXPECT_NEAR(drum->Angle(), 0, 1);
  game.Push("RotationStick", {120, 0});
  // Wrapped before comparing, so that a quarter turn clockwise counts the same whether it is kept
  // as -90 or 270.
  EXPECT_NEAR(WrapAngle(drum->Angle()), 270, 0.1);
}

}  // namespace
