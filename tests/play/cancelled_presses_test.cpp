/*
 * Holds a control down in a running game, ends the press in one of three ways, and checks that the
 * control acts only when the finger lifts but lets go in every case. Each function in kCases
 * launches a game, leaves the finger on its control and returns a Held with up to two probes. Play
 * asks the probes before and after End, which carries out the ending. The one test at the bottom
 * goes through the cases and endings, leaving out the card where a case rules it out.
 */
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "controls/kelmar/touch_event_manager.h"
#include "controls/plovik/ropes.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/feed.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stick.h"
#include "engine/ui/tree.h"
#include "gridsandbox/screens/trash_bin.h"
#include "gridsandbox/spawn_item_controller.h"
#include "machines/natural_powers.h"
#include "machines/world_control.h"
#include "services/local/house_card.h"
#include "support/adverts.h"
#include "support/grid_room.h"
#include "support/limbs.h"
#include "support/sandbox.h"
#include "weapons/plovik/bullet_plast.h"
#include "weapons/ranged_weapon.h"

using namespace engine;

namespace {

/// How a press ends: the finger lifts, the window loses the focus, or an advertisement comes over the game.
enum class Ending { kLift, kFocusLost, kCard };

/// A control held down, and how to tell what became of it.
struct Held {
  /// What a lift does has been done: a click, a shot, a rope tied, a card closed.
  std::function<bool()> acted;
  /// It still holds on to something; none for a control that holds nothing.
  std::function<bool()> holds;
};

struct Case {
  // Names the case in the trace of a failure.
  const char* control;
  /// Launches the game into `game`, works the control and leaves the finger (or fingers) on it.
  std::function<Held(std::unique_ptr<TestGame>& game)> hold;
  /// Whether a card may come over it; not over a card, nor where the card's own seconds would end the press anyway.
  bool underCard = true;
};

/// A canvas over the sandbox, below the advertisements.
Ref<Object> OwnCanvas(TestGame& game) { return game.Build(R"({"extends": "ui/canvas", "params": {"order": 100}})"); }

template <class T>
Ref<T> Show(TestGame& game, const std::string& name) {
  // Each call makes a canvas of its own, so the control shown shares it with nothing else.
  return InstantiateUnder(Template::Named("ui/" + name), OwnCanvas(game))->Get<T>();
}

Held HoldButton(std::unique_ptr<TestGame>& game) {
  game = std::make_unique<Sandbox>(kPlovik);
  const Ref<ui::Button> button = Show<ui::Button>(*game, "button");
  // The counter is shared because both the listener and the returned probe outlive this function.
  auto clicks = std::make_shared<int>(0);
  button->onClick.Add(nullptr, [clicks] { ++*clicks; });
  game->Down(0, ui::ScreenPointOf(button->object()));
  game->RunFrames(2);
  return {[clicks] { return *clicks > 0; }, [button] { return button->IsPressed(); }};
}

Held HoldStick(std::unique_ptr<TestGame>& game) {
  game = std::make_unique<Sandbox>(kPlovik);
  const Ref<ui::Stick> stick = Show<ui::Stick>(*game, "stick");
  const Vec2 center = ui::ScreenPointOf(stick->object());
  game->Down(0, center);
  game->Glide(0, center + Vec2{0, 100}, 0.1F);
  // A stick has no action that a lift completes, so Play only checks that it is held before the
  // ending and free after it.
  return {nullptr, [stick] { return stick->IsHeld(); }};
}

// The row already moves while the finger drags it, so speed alone would not tell a fling from a
// drag. The probe therefore also asks that no touch is left.
Held FlingList(std::unique_ptr<TestGame>& game) {
  game = std::make_unique<Sandbox>(kPlovik);
  const Ref<ui::ScrollView> view = Show<ui::ScrollView>(*game, "scroll_row");
  for (int i = 0; i < 100; ++i) InstantiateUnder(Template::Named("ui/cell"), &view->content->object());
  const Vec2 cell = ui::ScreenPointOf(*view->content->object().Children()[2]);
  game->Down(0, cell);
  // Lets the game see the press on the cell before the finger starts to move.
  game->RunFrames(1);
  game->Glide(0, cell + Vec2{-200, 0}, 0.1F);
  // Flung: it moves on by itself once no finger is on it.
  return {[view] { return input::AllTouches().empty() && !view->velocity.IsZero(); }, nullptr};
}

Held TouchCard(std::unique_ptr<TestGame>& game) {
  game = std::make_unique<Sandbox>(kPlovik);
  // The card is the control here: a lift on it closes it, and any other ending must leave it up.
  adverts::ShowInterstitial(*game);
  game->Down(0, ScreenSize() / 2);
  game->RunFrames(2);
  return {[] { return !adverts::InterstitialIsUp(); }, nullptr};
}

Held PressWorldButton(std::unique_ptr<TestGame>& game) {
  game = std::make_unique<Sandbox>(kPlovik);
  const auto button = game->Build(R"({"position": [3, 3], "layer": 10,
      "components": {"CircleCollider": {"radius": 0.5, "trigger": true}, "machines::WorldControl": {}}})");
  auto releases = std::make_shared<int>(0);
  button->Get<machines::WorldControl>()->onRelease.Add(nullptr, [releases] { ++*releases; });
  // The button stands in the world and not on a canvas, so its position goes through the game's
  // camera to become a point on the screen.
  game->Down(0, game->Screen(button->Position()));
  game->RunFrames(2);
  return {[releases] { return *releases > 0; }, nullptr};
}

Held StringRope(std::unique_ptr<TestGame>& game) {
  auto sandbox = std::make_unique<Sandbox>(kPlovik);
  sandbox->Press("Rope");
  sandbox->Press("Steel");
  const auto dummy = Stand(*sandbox, "plovik/ragdolls/dummy");
  sandbox->Grab(dummy->Child("head")->Position());
  sandbox->DragTo({0, 4}, 0.1F);
  // The helpers of Sandbox are not available through a TestGame pointer, so ownership is handed
  // over only after the last of them. The local pointer is empty from here on.
  game = std::move(sandbox);
  return {[] { return FindFirst<Plovik::Rope>() != nullptr; }, nullptr};
}

Held AimLaser(std::unique_ptr<TestGame>& game) {
  auto sandbox = std::make_unique<Sandbox>(kPlovik);
  const auto victim = Stand(*sandbox, "plovik/ragdolls/dummy");
  const Ref<body::Limb> forearm = LimbOf(victim, "leftHand");
  sandbox->Press("Powers");
  sandbox->Press("Power Laser");
  // The drag runs level at the height of the forearm, from x = -3 to 4, to take the aim across the
  // limb.
  const float height = forearm->Position().y;
  sandbox->Grab({-3, height});
  sandbox->DragTo({4, height}, 0.1F);
  game = std::move(sandbox);
  const auto powers = machines::NaturalPowers::Current();
  // The limb may be gone altogether, so that is asked first and IsJointed is called only for one
  // that still exists. Either way the laser has acted.
  return {[forearm] { return !forearm || !IsJointed(forearm); }, [powers] { return powers->laserArm->IsEnabled(); }};
}

Held ChargePlasmaGun(std::unique_ptr<TestGame>& game) {
  auto sandbox = std::make_unique<Sandbox>(kPlovik);
  const auto gun = sandbox->Place("Plasma Gun", {-3, 1.3F});
  sandbox->Grab(gun->Position());
  // A second finger works the trigger while finger 0 goes on holding the gun. End relies on these
  // numbers when it lifts finger 1 first.
  sandbox->Down(1, sandbox->Screen({2, 1.3F}));
  sandbox->Wait(0.3F);
  game = std::move(sandbox);
  const auto weapon = gun->Get<weapons::RangedWeapon>();
  return {[] { return FindFirst<Plovik::BulletPlast>() != nullptr; }, [weapon] { return weapon->ISGrabbing(); }};
}

Held DragItemToTheBin(std::unique_ptr<TestGame>& game) {
  auto room = std::make_unique<GridRoom>();
  room->Edit();
  const auto moved = room->Place("Cherry Bomb", localization::bottom, -3);
  const Vec2 start = moved->Position();
  room->Down(0, room->Screen(start));
  room->Wait(0.35F);
  room->Glide(0, ui::ScreenPointOf(TrashBin::Instance()->object()), 0.2F);
  room->RunFrames(2);
  game = std::move(room);
  // Let go of, it is back where it stood.
  return {[moved] { return !moved; },
          [moved, start] { return SpawnItemController::Instance()->moving || (moved && moved->Position() != start); }};
}

Held PressItemCell(std::unique_ptr<TestGame>& game) {
  auto room = std::make_unique<GridRoom>();
  // Kept in a variable because the iterator found below points into this list.
  const auto controls = room->Controls();
  const auto cell = std::ranges::find(controls, "Tin Robot", &harness::Control::name);
  room->Down(0, cell->pixel);
  room->RunFrames(2);
  game = std::move(room);
  return {[] { return SpawnItemController::Instance()->currentSelected == GridRoom::Level("Tin Robot").item; },
          nullptr};
}

Held TapTwice(std::unique_ptr<TestGame>& game) {
  game = std::make_unique<Sandbox>(kKelmar);
  auto doubles = std::make_shared<int>(0);
  Kelmar::TouchEventManager::Instance()->OnDoubleClick.Add(nullptr, [doubles](Vec2) { ++*doubles; });
  const Vec2 sky = game->Screen({4, 5});
  game->Tap(sky);
  // The first tap is complete and the second only begun, so the lift in End is what would make it
  // a double tap.
  game->Down(0, sky);
  game->RunFrames(2);
  return {[doubles] { return *doubles > 0; }, nullptr};
}

const Case kCases[] = {
    {"button", &HoldButton},
    {"stick", &HoldStick},
    {"list", &FlingList},
    {"interstitial", &TouchCard, false},
    {"world button", &PressWorldButton},
    {"rope tool", &StringRope},
    {"laser", &AimLaser},
    {"plasma gun", &ChargePlasmaGun},
    {"grid item over the bin", &DragItemToTheBin},
    {"grid item cell", &PressItemCell},
    {"double tap", &TapTwice, false},
};

void End(TestGame& game, Ending ending) {
  switch (ending) {
    case Ending::kLift:
      // Finger 1 goes first, with two frames of its own, so that the plasma gun is released to
      // fire while finger 0 still holds it. For controls held by a single finger this finger was
      // not down.
      game.Up(1);
      game.RunFrames(2);
      game.Up(0);
      break;
    case Ending::kFocusLost: {
      // Remembers whether a card was up already. In the interstitial case that card is the control
      // under test, and closing it below would look as if the press had acted.
      const bool carded = services::HouseCard::Current();
      SetAppPaused(true);
      // No finger is lifted in this ending, so losing the focus has to end the touches by itself.
      input::FeedFocusLost();
      SetAppPaused(false);
      game.RunFrames(1);
      if (!carded && services::HouseCard::Current()) game.Press("CloseAd");  // as the game greets a return
      break;
    }
    case Ending::kCard:
      adverts::ShowInterstitial(game);
      game.RunFrames(2);
      // The fingers lift while the card covers the game, and the control beneath must not take
      // that for a lift of its own. The card is then closed, so that the control is checked in the
      // uncovered game.
      game.Up(1);
      game.Up(0);
      game.RunFrames(2);
      game.Press("CloseAd");
      break;
  }
  game.RunFrames(3);
}

void Play(const Case& each, Ending ending) {
  std::unique_ptr<TestGame> game;
  // Declared after the game and so destroyed before it: the references inside the probes go while
  // the game still exists.
  const Held held = each.hold(game);
  if (held.acted) {
    // Without the checks before the ending, a control that was never really held would pass for
    // one that let go. A failed ASSERT leaves only this function, so the remaining cases still
    // run.
    ASSERT_FALSE(held.acted()) << "before it ends";
  }
  if (held.holds) {
    ASSERT_TRUE(held.holds()) << "before it ends";
  }
  End(*game, ending);
  if (held.acted) {
    EXPECT_EQ(held.acted(), ending == Ending::kLift);
  }
  if (held.holds) {
    EXPECT_FALSE(held.holds());
  }
}

TEST(CancelledPresses, LetGoOfEveryControlButNeverActAsALift) {
  for (const Case& each : kCases) {
    for (const Ending ending : {Ending::kLift, Ending::kFocusLost, Ending::kCard}) {
      if (ending == Ending::kCard && !each.underCard) continue;
      SCOPED_TRACE(fmt::format("{}, ending {}", each.control, static_cast<int>(ending)));
      Play(each, ending);
    }
  }
}

}  // namespace
