#pragma once

#include "engine/math.h"

namespace machines {

/// 1 at the centre, falling evenly to 0 at `radius`; 0 everywhere for a radius of 0.
float RadialFalloff(float distance, float radius);

/// Pulls the bodies in a circle toward its centre for one step, each once for every collider on its own object that
/// lies in the circle. A negative force pushes them away.
void PullToward(engine::Vec2 center, float radius, float force, engine::LayerMask layers = {});

}  // namespace machines
