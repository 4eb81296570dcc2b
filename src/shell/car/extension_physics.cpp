/*
 * Physics helpers without state of their own: some push or turn a body, the others work out
 * numbers from speeds, masses and contacts.
 */
#include "shell/car/extension_physics.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace ExtensionPhysics {

void AddExplosionForce(RigidBody& body, float explosionForce, Vec2 explosionPosition, float upwardsModifier,
                       ForceMode mode) {
  const Vec2 away = body.Position() - explosionPosition;
  // The upward part bends the direction but adds no strength. With force 10, a body 0.5 to the
  // right and a modifier of 1, the direction is (0.5, 1) normalized and the push about (2.2, 4.5),
  // of length 5. A body exactly at the point gets none.
  const Vec2 push = (away + kUp * upwardsModifier).Normalized() * explosionForce * Clamp01(away.Length());
  if (mode == ForceMode::kImpulse) {
    body.AddImpulse(push);
  } else {
    body.AddForce(push);
  }
}

float DmgWithF(float parameter, const RigidBody& body1, const RigidBody* body2) {
  const float damage = body1.Velocity().Length() * body1.Mass() * parameter;
  // The second body's share is added by a call without a third body, which ends the recursion.
  return body2 == nullptr ? damage : damage + DmgWithF(parameter, *body2);
}

float DmgWithCollisionF(float parameter, const Contact& contact) {
  return contact.relativeVelocity.Length() * parameter;
}

float TimeForSnV(Vec2 start, float speed, Vec2 end) { return Distance(start, end) / speed; }

std::vector<Vec2> points(std::span<const Contact> contacts) {
  std::vector<Vec2> found;
  for (const Contact& contact : contacts) found.push_back(contact.point);
  return found;
}

void TorqueLookToward(RigidBody& body, Vec2 direction, float force, float damper) {
  // The cross product is the sine of the angle still to turn, so the torque fades to nothing as
  // the body lines up.
  body.AddTorque(Cross(body.object().Right(), direction.Normalized()) * force - body.AngularVelocity() * damper);
}

void TorqueLookAtPoint(RigidBody& body, Vec2 point, float force, float damper) {
  TorqueLookToward(body, point - body.Position(), force, damper);
}

}  // namespace ExtensionPhysics
