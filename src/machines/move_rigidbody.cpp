/*
 * Moves the body to the target's position each frame through MovePosition, so physics sees a
 * motion and not a jump; the target's angle is not followed.
 */
#include "machines/move_rigidbody.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace machines {

void MoveRigidbody::Describe(engine::Class<MoveRigidbody>& c) { c.Field("target", &MoveRigidbody::target); }

void MoveRigidbody::OnFrame() { Get<engine::RigidBody>()->MovePosition(target->Position()); }

}  // namespace machines
