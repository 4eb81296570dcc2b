/*
 * Pauses play by setting the engine's time scale to 0 and resumes it with 1, keeping the stop
 * button's look in step. It also reloads the active scene and shows or hides the listed interface
 * parts.
 */
#include "controls/plovik/ui_controller.h"

#include "controls/buttons.h"
#include "controls/plovik/rope_controller.h"
#include "engine/scene/describe.h"
#include "machines/natural_powers.h"

namespace Plovik {

void UIController::Describe(engine::Class<UIController>& c) {
  c.Base<Hud>()
      .Field("stopButton", &UIController::stopButton)
      .Field("UIs", &UIController::UIs)
      .Operation("HomeClick", &UIController::HomeClick)
      .Operation("StopClick", &UIController::StopClick);
}

void UIController::OnWake() {
  Singleton::OnWake();
  stopButton->SetupButton([this] { StopClick(); });
}

void UIController::StopClick() {
  isStopping = !isStopping;
  engine::SetTimeScale(isStopping ? 0 : 1);
  stopButton->ShowSelected(isStopping);
}

void UIController::ResetScene() { Load(engine::ActiveSceneIndex()); }

void UIController::ToggleHideUI(bool show) {
  for (const auto& part : UIs) part->SetActive(show);
  // Both panels are closed whether the interface is being hidden or shown. The natural powers may
  // be absent from a scene, so they are checked first.
  RopeController::Instance()->hidePanel();
  if (const auto powers = machines::NaturalPowers::Current()) powers->hidePanel();
}

}  // namespace Plovik
