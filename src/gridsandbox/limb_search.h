#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

class BodyPath;

namespace grid {

/// The body parts that overlap a circle, in a repeatable order.
std::vector<engine::Ref<BodyPath>> LimbsInCircle(engine::Vec2 center, float radius);
/// The first of them whose ragdoll lives, else any of them, else none.
engine::Ref<BodyPath> LivingLimbFirst(engine::Vec2 center, float radius);

}  // namespace grid
