/*
 * Stores the new action before it tells the listeners, so one that calls GetCurrentAction while
 * being told already gets the new value.
 */
#include "gridsandbox/main_action_controller.h"

#include "engine/scene/describe.h"

void MainActionController::Describe(engine::Class<MainActionController>& c) {
  c.Readout("currentAction", &MainActionController::GetCurrentAction)
      .Operation("ChangeMainAction", &MainActionController::ChangeMainAction);
}

void MainActionController::ChangeMainAction(ACTION action) {
  currentAction = action;
  ChangeAction.Invoke(action);
}
