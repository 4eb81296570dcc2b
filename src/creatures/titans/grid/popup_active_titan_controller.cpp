/*
 * Shows the titan panel, and gives the titan up while the spawner reports a move.
 */
#include "creatures/titans/grid/popup_active_titan_controller.h"

#include "engine/scene/describe.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/spawn_item_controller.h"

void PopupActiveTitanController::Describe(engine::Class<PopupActiveTitanController>& c) {
  c.Base<ControlPopup>().Field("MainPanel", &PopupActiveTitanController::MainPanel);
}

void PopupActiveTitanController::Active(titans::Titan* titan) {
  // A skill may have left the panel hidden, so it is shown again for each titan bound.
  MainPanel->SetActive(true);
  ControlPopup::Active(titan);
}

void PopupActiveTitanController::OnFrame() {
  if (SpawnItemController::Instance()->moving) SelectBarController::Instance()->EndActiveTitan();
}
