#pragma once

#include "controls/camera_rig.h"

namespace Kelmar {

/// The Kelmar camera moves while no natural power is chosen.
class CameraDrag : public controls::CameraRig {
 private:
  bool IsBlocked() const override;
};

}  // namespace Kelmar
