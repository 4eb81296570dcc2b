/*
 * Keeps a panel's active state, its button's highlight and `isShowing` in step, in two variants.
 * The first takes its starting state from the scene and also closes on a tap.
 */
#include "controls/plovik/panel_toggles.h"

#include "controls/buttons.h"
#include "controls/touch_dispatcher.h"
#include "engine/scene/describe.h"

using controls::TouchDispatcher;

namespace Plovik {

void TogglePanelController::Describe(engine::Class<TogglePanelController>& c) {
  c.Field("button", &TogglePanelController::button).Field("togglePanel", &TogglePanelController::togglePanel);
}

void TogglePanelController::OnStart() {
  button->SetupButton([this] { ChangePanel(); });
  isShowing = togglePanel->IsActiveSelf();
  TouchDispatcher::Current()->FirstPointSingleClick.Add(this, [this](engine::Vec2) {
    // Without the check, a tap on the panel's own controls would close it too.
    if (!TouchDispatcher::Current()->IsTouchOnUI()) hidePanel();
  });
}

void TogglePanelController::Show(bool show) {
  isShowing = show;
  togglePanel->SetActive(show);
  button->ShowSelected(show);
}

void PanelToggleController::Describe(engine::Class<PanelToggleController>& c) {
  c.Field("panelShow", &PanelToggleController::panelShow).Field("toggltButton", &PanelToggleController::toggltButton);
}

void PanelToggleController::OnStart() {
  toggltButton->SetupButton([this] { OnToggle(); });
  // `isShowing` defaults to false, so this first toggle makes it true, opens the panel and leaves
  // the button unlit.
  OnToggle();
}

void PanelToggleController::OnToggle() {
  isShowing = !isShowing;
  panelShow->SetActive(isShowing);
  toggltButton->ShowSelected(!isShowing);
}

}  // namespace Plovik
