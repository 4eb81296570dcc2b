#pragma once

#include "controls/rope.h"
#include "controls/rope_connection.h"
#include "controls/rope_line.h"
#include "controls/rope_pin.h"

/// A grid rope's hold on its start body. A rope that snaps, or loses its far end, takes that body with it.
class RopeConnectJointRoom : public controls::RopeConnection {
 public:
  /// Unlike other connections it may stand without a rope: a scene can put one under a `RopeBridgeUse`.
  void OnStart() override {}
  void DestroyRope() override;
};

class RopeBridgeRoom : public controls::RopeLine {};
class DragablePinRoom : public controls::RopePin {};

/// The line of a rope that a scene or template has tied. Without its connection it stays as last drawn.
class RopeBridgeUse : public controls::RopeLine {
 public:
  static void Describe(engine::Class<RopeBridgeUse>& c);

  void OnStart() override;

 private:
  void OnUntied() override {}
};

/// The base of the ropes that the grid room's tool makes.
class RopeRoom : public controls::Rope {
  engine::Ref<controls::RopeConnection> AddConnection(engine::Object& start) const override;
};

/// A rope that a scene has tied by itself. Whatever it ends on goes with it.
class Rope : public engine::Component {
 public:
  static void Describe(engine::Class<Rope>& c);
  void OnDestroy() override;
  void DestroyRope() { object().Destroy(); }

  engine::Ref<engine::Object> connectedPin;
};

/// A rope that may go slack, but does not stretch.
class WireRopeRoom : public RopeRoom {
  engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const override { return AddWire(start); }
};

/// A bar of fixed length.
class SteelRopeRoom : public RopeRoom {
  engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const override { return AddBar(start); }
};

/// A rope that gives, and returns to the length it was tied with.
class SpringRopeRoom : public RopeRoom {
 public:
  static void Describe(engine::Class<SpringRopeRoom>& c);

  /// Swings a second.
  float freequency = 1;
  /// It pulls, but never pushes.
  bool DistanceOnly = false;

 private:
  engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const override;
};
