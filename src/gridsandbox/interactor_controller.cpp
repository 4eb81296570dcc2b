/*
 * Allows or blocks new grabs according to the main action, and returns that action to `None` when
 * a grab succeeds during spawning.
 */
#include "gridsandbox/interactor_controller.h"

#include "gridsandbox/touch_event_manager.h"

void InteractorController::OnInitialize() {
  MainActionController::Instance()->ChangeAction.Add(this, &InteractorController::OnMainStateChanged);
}

void InteractorController::OnMainStateChanged(ACTION action) {
  isActive = action == ACTION::None || action == ACTION::Spawn || action == ACTION::ChoiseBG;
}

void InteractorController::OnTouchDown(engine::Vec2 pos) {
  if (!isActive || TouchEventManager::Instance()->lastClickOnUI) return;
  // Read before `GrabAt`, so that the test below sees the state from before this touch.
  const bool wasKeeping = keepHoldObject;
  if (!GrabAt(pos)) return;
  const auto actions = MainActionController::Instance();
  const ACTION action = actions->GetCurrentAction();
  if (action == ACTION::Spawn || (wasKeeping && action == ACTION::ChoiseBG)) actions->ChangeMainAction(ACTION::None);
}
