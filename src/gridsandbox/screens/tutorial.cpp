/*
 * Leads through a row of overlay steps and remembers in the preferences that they were finished.
 * Open offers the new character when they were, and otherwise shows the overlay with only the
 * first step. A pressed step passes its press to what lies beneath or to a point of the room, then
 * calls AddStep, which activates the next one. After the last, AddStep hides the overlay, stores
 * the flag and shows the native advertisement holders again.
 */
#include "gridsandbox/screens/tutorial.h"

#include "engine/graphics/camera.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "gridsandbox/screens/popup_new_character.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/touch_event_manager.h"
#include "shell/ads/ads_intergration.h"

using namespace engine;

namespace {

void RestartInterstitialClock() {
  // Does nothing where no AdsIntergration exists.
  if (AdsIntergration::Exists()) AdsIntergration::Instance()->ResetInterstitialTime(0);
}

}  // namespace

void TutorialButton::Describe(Class<TutorialButton>& c) {
  c.Base<ButtonClick>().Field("action", &TutorialButton::action).Field("worldPosition", &TutorialButton::worldPosition);
}

void TutorialButton::OnEnable() {
  SetupButton([this] { TutorialButtonClicked(); });
}

void TutorialButton::OnLateFrame() {
  if (action == TutorialClickType::SingleTouch) Get<ui::Frame>()->SetWorldPoint(worldPosition);
}

void TutorialButton::TutorialButtonClicked() {
  if (action == TutorialClickType::SingleTouch) {
    TouchEventManager::Instance()->SinggleClickSimulated(WorldToScreen(worldPosition));
  } else {
    for (const Ref<Object>& beneath : ui::ObjectsAt(ui::ScreenPointOf(object()))) {
      // The step's own object and its children can lie at that point too and are passed over. Each
      // remaining button there is clicked, not just the topmost.
      if (beneath->IsWithin(object())) continue;
      if (const auto button = beneath->Get<controls::ClickButton>()) button->ButtonClicked();
    }
  }
  // The tutorial advances even when no button lay beneath.
  TutorialController::Instance()->AddStep();
  object().SetActive(false);
}

void TutorialController::Describe(Class<TutorialController>& c) {
  c.Field("popupNewCharacter", &TutorialController::popupNewCharacter)
      .Field("totalButtons", &TutorialController::totalButtons, AtLeast{1})
      .Field("LeftTutorialPanel", &TutorialController::LeftTutorialPanel)
      .Field("RightTutorialPanel", &TutorialController::RightTutorialPanel)
      .Field("TutorialPanel", &TutorialController::TutorialPanel)
      .Field("currentStep", &TutorialController::currentStep)
      .Field("NativeTest", &TutorialController::NativeTest)
      .Field("Native300", &TutorialController::Native300);
}

bool TutorialController::hasShowTutorial() { return prefs::GetInt(HAS_SHOW_TUTORIAL) > 0; }

Routine TutorialController::Open() {
  co_await NextFrame();  // The room's managers start first; the game manager shows the banner.
  ShowOverlay(!hasShowTutorial());
  shell::HideBanner();
  if (hasShowTutorial()) {
    popupNewCharacter->ShowNewItem();
    co_return;
  }
  currentStep = 0;
  // Switches off steps that were left active in the scene, so that one alone shows.
  for (const auto& step : totalButtons) step->SetActive(step == totalButtons.front());
  RestartInterstitialClock();
  DisableNativeTest();
  SelectBarController::Instance()->ScrollToStart();
}

void TutorialController::AddStep() {
  // With three steps, the first two presses raise currentStep to 1 and 2 and show that step. The
  // third makes it 3, which is past the end and finishes the tutorial.
  if (++currentStep < std::ssize(totalButtons)) {
    totalButtons[currentStep]->SetActive(true);
    return;
  }
  popupNewCharacter->ShowNewItem();
  ShowOverlay(false);
  // Written only at the end, so a tutorial left halfway starts again from its first step.
  prefs::SetInt(HAS_SHOW_TUTORIAL, 1);
  RestartInterstitialClock();
  ShowNativeTest();
}

void TutorialController::ShowOverlay(bool shown) {
  for (const auto& panel : {LeftTutorialPanel, RightTutorialPanel, TutorialPanel}) panel->SetActive(shown);
  // Tracking is off exactly while the overlay shows; a step that taps the room calls
  // SinggleClickSimulated itself.
  TouchEventManager::Instance()->singleClickTracking = !shown;
}

void TutorialController::ShowNatives(bool shown) {
  for (const auto& holder : {NativeTest, Native300}) holder->SetActive(shown);
}
