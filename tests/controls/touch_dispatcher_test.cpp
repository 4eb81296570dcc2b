/*
 * Checks the order in which the Kelmar touch dispatcher reports presses, clicks and double clicks.
 * Each of its events appends a word to one string, so a whole gesture is compared as a sentence.
 * The tests drive fingers by index and let time pass between steps, since the length of a press
 * and the gap between taps decide what is reported.
 */
#include "controls/hide_button.h"
#include "controls/kelmar/touch_event_manager.h"
#include "core/layers.h"
#include "engine/ui/frame.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

/// Notes the Kelmar dispatcher's events as words.
class TouchDispatcherTest : public testing::Test {
 protected:
  TouchDispatcherTest() {
    // The inner lambda takes any arguments, so one helper fits events with different signatures.
    const auto note = [this](const char* word) { return [this, word](auto...) { heard += word; }; };
    touch->FirstPointDown.Add(nullptr, note("down "));
    touch->FirstPointUp.Add(nullptr, note("up "));
    touch->SecondPointDown.Add(nullptr, note("down2 "));
    touch->SecondPointUp.Add(nullptr, note("up2 "));
    touch->FirstPointSingleClick.Add(nullptr, note("click "));
    touch->SingleCancel.Add(nullptr, note("cancel "));
    touch->OnDoubleClick.Add(nullptr, note("double "));
  }

  // Empties the record as it is read, so each check sees only what came since the last one.
  std::string Heard() { return std::exchange(heard, {}); }

  static constexpr Vec2 kSpot{600, 300};
  // Declared before the game so that it is destroyed after it, as the handlers write to it.
  std::string heard;
  Sandbox game{kKelmar};
  Ref<Kelmar::TouchEventManager> touch = Kelmar::TouchEventManager::Instance();
};

TEST_F(TouchDispatcherTest, OnlyAShortPressClicks) {
  game.Tap(kSpot);
  EXPECT_EQ(Heard(), "down click up ");
  EXPECT_EQ(touch->firstPointPosition, Vec2());

  game.Down(0, kSpot);
  // Holding for 0.4 seconds turns the click into a cancel.
  game.Wait(0.4F);
  EXPECT_EQ(touch->firstPointPosition, kSpot);
  game.Release();
  EXPECT_EQ(Heard(), "down cancel up ");
}

TEST_F(TouchDispatcherTest, PointerTestsTellElementsApartByLayer) {
  Object& button = FindFirst<controls::HideButton>()->object();
  game.Down(0, ui::ScreenPointOf(button));
  game.RunFrames(1);
  for (const int layer : {layers::kInterface, layers::kLimb, layers::kItem}) {
    // The same button under the same finger changes layer, so nothing but the layer can change the
    // answers.
    button.SetLayer(layer);
    EXPECT_EQ(touch->IsPointerOverPlayer(), layer == layers::kLimb);
    EXPECT_EQ(touch->IsPointerOverItemObject(), layer == layers::kItem);
  }
}

TEST_F(TouchDispatcherTest, TheFingerThatStaysBecomesTheFirst) {
  game.Down(0, kSpot);
  game.Wait(0.2F);
  game.Down(1, {700, 300});
  game.Wait(0.1F);
  game.Release();
  EXPECT_EQ(Heard(), "down cancel down2 up ");
  // With the first finger lifted, the first point moves to where the second one rests.
  EXPECT_EQ(touch->firstPointPosition, Vec2(700, 300));

  game.Wait(0.4F);
  game.Up(1);
  game.RunFrames(2);
  // Lifting the remaining finger is reported for both roles.
  EXPECT_EQ(Heard(), "up2 up ");
}

TEST_F(TouchDispatcherTest, QuickReleasesOffTheInterfaceAreDoubleClicks) {
  for (int i = 0; i < 3; ++i) game.Tap(kSpot);
  // The third tap pairs with the second, so three quick taps make two double clicks.
  EXPECT_EQ(Heard(), "down click up down click up double down click up double ");

  // Lets the last tap grow too old to pair with the next press.
  game.Wait(0.4F);
  game.Press("Tab Tools");
  game.Tap(kSpot);
  EXPECT_EQ(Heard(), "down click up down click up ");
}

}  // namespace
