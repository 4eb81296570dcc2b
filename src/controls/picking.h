#pragma once

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace controls {

/// A body found under or near a finger; false when there was none.
struct Pick {
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::RigidBody> rig;
  /// The finger's world point when it is on the body, else the body's point nearest to it.
  engine::Vec2 outPos;

  explicit operator bool() const { return rig != nullptr; }
};

/// The body under a world point.
Pick BodyAt(engine::Vec2 point, engine::LayerMask mask);
/// The body under a world point, else the nearest within `radius`. Colliders without a body are passed over.
Pick BodyNear(engine::Vec2 point, float radius, engine::LayerMask mask);
/// How far a finger reaches at the camera's present zoom, given its reach in the closest and the farthest view.
float FingerReach(float closest, float farthest);
/// Erases the body under a world point with all that shares its parent. What has no body or is ground stays.
/// False when nothing at all lies there.
bool EraseAt(engine::Vec2 point, engine::LayerMask mask);

}  // namespace controls
