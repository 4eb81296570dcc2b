#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Where to draw the object: its world pose, with the rigid body it is on or under placed between its last two steps.
Pose DrawnPose(const Object& object);

}  // namespace engine
