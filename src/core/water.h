#pragma once

#include "engine/math.h"

namespace engine {
class Collider;
}

// A sandbox has one body of water. The natural powers own it; limbs and ragdolls only ask about it.
namespace core {

/// Makes `volume` the scene's water for as long as it lives; none takes the water away.
void SetWater(engine::Collider* volume);
/// False while the scene has no water, or its collider is switched off.
bool IsInsideWater(engine::Vec2 point);

}  // namespace core
