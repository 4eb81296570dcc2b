/*
 * Ties the rope tool to the main action modes and to a panel of rope kinds. Mode changes arrive at
 * `ChangeAction`; any mode but `Rope` closes the panel and clears the rope. A kind's button
 * reports to `SetRopeSelected`, which drops the chosen item and natural power before it toggles
 * the kind.
 */
#include "controls/plovik/rope_controller.h"

#include "controls/item_bar.h"
#include "controls/toast.h"
#include "engine/scene/describe.h"
#include "machines/natural_powers.h"

namespace Plovik {

void RopeSelector::Describe(engine::Class<RopeSelector>& c) {
  c.Base<UISelectedButtton>().Field("rope", &RopeSelector::rope);
}

void RopeSelector::ButtonClicked() {
  UISelectedButtton::ButtonClicked();
  RopeController::Instance()->SetRopeSelected(*this);
}

void RopeController::Describe(engine::Class<RopeController>& c) {
  c.Base<RopeTool>()
      .Field("ropeButtons", &RopeController::ropeButtons)
      .Field("ropePanel", &RopeController::ropePanel)
      .Field("ropeSelectedButton", &RopeController::ropeSelectedButton);
}

void RopeController::OnStart() {
  RopeTool::OnStart();
  ropeSelectedButton->SetupButton([this] { panelChange(); });
  MainActionController::Instance()->ChangeAction.Add(this, &RopeController::ChangeAction);
}

void RopeController::ShowPanel() {
  SetShowing(true);
  // The powers are optional in a scene, hence the test.
  if (const auto powers = machines::NaturalPowers::Current()) powers->hidePanel();
}

void RopeController::panelChange() {
  // Leaving the mode hid the panel, so a press from another mode opens it. A second press closes
  // it, and the mode stays `Rope`.
  MainActionController::Instance()->ChangeMainAction(ACTION::Rope);
  isShowing ? hidePanel() : ShowPanel();
}

void RopeController::SetRopeSelected(RopeSelector& rope) {
  controls::ClearSelectedItem();
  if (const auto powers = machines::NaturalPowers::Current()) powers->ClearAllNatural();
  ToggleKind(rope.rope);
}

void RopeController::ChangeAction(ACTION action) {
  IsActiveBehavior = action == ACTION::Rope;
  // `OnUnSelect` also runs on a change between two other modes, so it must bear being repeated.
  IsActiveBehavior ? OnSelect() : OnUnSelect();
}

void RopeController::OnSelect() { engine::LogInfo("OnSelect Rope"); }

void RopeController::OnUnSelect() {
  hidePanel();
  ClearRope();
}

void RopeController::SetShowing(bool show) {
  isShowing = show;
  ropePanel->SetActive(show);
  ropeSelectedButton->ShowSelected(show);
}

void RopeController::ShowChosenKind() {
  // Visits all the buttons, so the one chosen before goes dark.
  for (const auto& button : ropeButtons) button->ShowSelected(button->rope == currentSelectedRope);
}

// The mode change comes back through `ChangeAction`, which closes the panel and clears the rope.
void RopeController::LeaveRopeMode() { MainActionController::Instance()->ChangeMainAction(ACTION::CameraController); }

void RopeController::OnRefused() { controls::ShowToast("Invalid Location!"); }

}  // namespace Plovik
