/*
 * Looks up the rigid body on each call; a pull from the origin toward (3, 4) with strength 10 is a
 * force of (6, 8).
 */
#include "gridsandbox/limb_forces.h"

#include "engine/physics/rigid_body.h"

using namespace engine;

void grid::Push(const Component& part, Vec2 force) {
  if (const auto body = part.Get<RigidBody>()) body->AddForce(force);
}

void grid::PushAt(const Component& part, Vec2 force, Vec2 point) {
  if (const auto body = part.Get<RigidBody>()) body->AddForceAt(force, point);
}

void grid::PullToward(const Component& part, Vec2 point, float strength) {
  Push(part, (point - part.Position()).Normalized() * strength);
}
