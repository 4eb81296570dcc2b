#pragma once

#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {
class RigidBody;
struct Contact;
}  // namespace engine

/// The car mode's pushes, and its measures of a collision.
namespace ExtensionPhysics {

enum class ForceMode { kForce, kImpulse };

/// Pushes the body away from a point, and upward by `upwardsModifier`. The push grows with the distance up to 1 unit.
void AddExplosionForce(engine::RigidBody& body, float explosionForce, engine::Vec2 explosionPosition,
                       float upwardsModifier = 0, ForceMode mode = ForceMode::kForce);

/// Damage from the momentum of one body or two, and from the speed of a contact.
float DmgWithF(float parameter, const engine::RigidBody& body1, const engine::RigidBody* body2 = nullptr);
float DmgWithCollisionF(float parameter, const engine::Contact& contact);
/// Seconds from `start` to `end`.
float TimeForSnV(engine::Vec2 start, float speed, engine::Vec2 end);
std::vector<engine::Vec2> points(std::span<const engine::Contact> contacts);

/// One step's torque that turns the body's +x toward a direction or a point; `damper` works against its spin.
void TorqueLookToward(engine::RigidBody& body, engine::Vec2 direction, float force, float damper);
void TorqueLookAtPoint(engine::RigidBody& body, engine::Vec2 point, float force, float damper);

}  // namespace ExtensionPhysics
