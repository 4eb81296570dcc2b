#include "controls/plovik/camera_drag.h"

#include "controls/plovik/main_action_controller.h"

namespace Plovik {

// A selection rectangle needs no test of its own: it is only drawn in the `MultiSelect` mode.
bool CameraDrag::IsBlocked() const {
  const ACTION mode = MainActionController::Instance()->currentAction;
  return mode != ACTION::Spawn && mode != ACTION::CameraController && mode != ACTION::Erase;
}

}  // namespace Plovik
