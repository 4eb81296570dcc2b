#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// One place where two colliders press on each other.
struct ContactPoint {
  Vec2 point;
  /// Points from the other collider toward the receiver's: up, for a box that lies on the floor.
  Vec2 normal;
  /// What the step needed to stop the two, and to stop their sliding: about mass x speed in all on a first hit.
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

/// Two solid colliders touching, as one of them sees it. It comes after the step, once for each pair of colliders:
/// `OnContactBegin` in the first step, `OnContactStay` in each later one, then `OnContactEnd`. Handlers may create,
/// change and destroy anything. Valid during the callback only. Bodies at rest, and the end, report no impulses.
struct Contact {
  /// The collider on the receiver's side, and the one it met.
  Collider& own;
  Collider& other;
  /// The first of `points`.
  Vec2 point;
  Vec2 normal;
  /// The other body's velocity minus the own, before the step solved the contact.
  Vec2 relativeVelocity;
  /// Summed over `points`; the tangent impulse is signed.
  float normalImpulse = 0;
  float tangentImpulse = 0;
  /// At least one.
  std::span<const ContactPoint> points;

  /// The other collider's body, or none when it is static.
  Ref<RigidBody> OtherBody() const { return other.Body(); }
  /// The object of the other body, or of the other collider when it has none.
  Object& OtherObject() const {
    const Ref<RigidBody> body = OtherBody();
    return body ? body->object() : other.object();
  }
  /// The whole impulse that the receiver took, friction included.
  Vec2 Impulse() const { return normal * normalImpulse - normal.Perpendicular() * tangentImpulse; }
};

}  // namespace engine
