#pragma once

#include "engine/math.h"

namespace engine {
class Component;
}  // namespace engine

namespace grid {

/// Pushes the rigid body on that component's object, when it has one, for one step.
void Push(const engine::Component& part, engine::Vec2 force);
void PushAt(const engine::Component& part, engine::Vec2 force, engine::Vec2 point);
/// The same toward a point, with a strength that does not depend on the distance.
void PullToward(const engine::Component& part, engine::Vec2 point, float strength);

}  // namespace grid
