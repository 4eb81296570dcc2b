#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class HingeJoint;
}

// What the ragdolls of all three sets do with their tree of limbs.
namespace fighters {

using Joints = std::vector<engine::Ref<engine::HingeJoint>>;

/// True while none of the joints is missing; an empty list is whole.
bool IsWhole(const Joints& joints);
/// Lets all colliders of the tree pass through each other. Each limb notes those after it, for when it is cut off.
void IgnoreOwnCollisions(const engine::Object& root);
/// Stops, and restarts, every upright motor of the tree.
void StopMotors(const engine::Object& root);
void PlayMotors(const engine::Object& root);

}  // namespace fighters
