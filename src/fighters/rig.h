#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class HingeJoint;
class RigidBody;
}  // namespace engine

// What the ragdolls of all three sets do with their tree of limbs.
namespace fighters {

using Joints = std::vector<engine::Ref<engine::HingeJoint>>;

/// True while none of the joints is missing; an empty list is whole.
bool IsWhole(const Joints& joints);
/// Switches the angle limits of those that are left on or off.
void UseLimits(const Joints& joints, bool use);
/// Lets all colliders of the tree pass through each other. Each limb notes those after it, for when it is cut off.
void IgnoreOwnCollisions(const engine::Object& root);
/// Stops, and restarts, every upright motor of the tree.
void StopMotors(const engine::Object& root);
void PlayMotors(const engine::Object& root);
/// `start` and the bodies that the tree's hinges still join to it.
std::vector<engine::Ref<engine::RigidBody>> HingedTo(const engine::Object& root, engine::RigidBody& start);
/// Reflects a body in an upright world axis, with its hinges' limits and its motor's target.
void MirrorBody(engine::RigidBody& limb, float axisX);

}  // namespace fighters
