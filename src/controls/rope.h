#pragma once

#include "engine/scene/component.h"

namespace engine {
class DistanceJoint;
class RigidBody;
}  // namespace engine

namespace controls {

class RopeConnection;

/// Ties two bodies together by one joint, which a `RopeConnection` on the start body owns; a `RopeLine` beside it draws
/// it. When the rope, its pin, its joint or either body goes, all of the rope goes, and the bodies stay.
class Rope : public engine::Component {
 public:
  static void Describe(engine::Class<Rope>& c);
  void OnDestroy() override;

  /// Once, on a new rope. The points are in the world; `pin` may be none.
  void SetupRope(engine::RigidBody* start, engine::Vec2 startPoint, engine::RigidBody* end, engine::Vec2 endPoint,
                 engine::Object* pin);
  void DestroyRope() { object().Destroy(); }

  float breakForce = 1000;
  /// Whether the two bodies still bump into each other.
  bool collideConnected = false;
  engine::Ref<engine::Object> connectedPin;

 protected:
  /// Adds the set's own class of connection to the start body.
  virtual engine::Ref<RopeConnection> AddConnection(engine::Object& start) const = 0;
  /// Adds the joint of this kind of rope, by one of the three below.
  virtual engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const = 0;

  /// May go slack, but does not stretch.
  engine::Ref<engine::DistanceJoint> AddWire(engine::Object& start) const;
  /// Keeps its length.
  engine::Ref<engine::DistanceJoint> AddBar(engine::Object& start) const;
  static engine::Ref<engine::DistanceJoint> AddSpring(engine::Object& start, float frequency, bool onlyPulls);
};

}  // namespace controls
