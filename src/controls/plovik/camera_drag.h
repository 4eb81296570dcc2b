#pragma once

#include "controls/camera_rig.h"
#include "core/singleton.h"

namespace Plovik {

/// The Plovik camera moves while spawning and erasing, and in its own mode.
class CameraDrag : public Singleton<CameraDrag, controls::CameraRig> {
 private:
  bool IsBlocked() const override;
};

}  // namespace Plovik
