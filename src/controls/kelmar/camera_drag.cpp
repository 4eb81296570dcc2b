/*
 * Answers the camera rig's block check from the natural powers' shared state.
 */
#include "controls/kelmar/camera_drag.h"

#include "machines/natural_powers.h"

namespace Kelmar {

bool CameraDrag::IsBlocked() const { return machines::NaturalPowers::IsAnyChosen(); }

}  // namespace Kelmar
