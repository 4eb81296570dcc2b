#include "controls/kelmar/camera_drag.h"

namespace Kelmar {

bool CameraDrag::IsBlocked() const {
  // PENDING(machines): true while NaturalController's currentNature is not None.
  return false;
}

}  // namespace Kelmar
