/*
 * Stores a new mode before announcing it, so that a listener reading `currentAction` during the
 * event already sees the mode it is told about.
 */
#include "controls/plovik/main_action_controller.h"

#include "engine/scene/describe.h"

namespace Plovik {

void MainActionController::Describe(engine::Class<MainActionController>& c) {
  c.Field("currentAction", &MainActionController::currentAction)
      .Operation("ChangeMainAction", &MainActionController::ChangeMainAction);
}

void MainActionController::ChangeMainAction(ACTION targetAction) {
  currentAction = targetAction;
  ChangeAction.Invoke(targetAction);
}

}  // namespace Plovik
