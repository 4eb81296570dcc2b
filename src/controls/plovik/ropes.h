#pragma once

#include "controls/rope.h"
#include "controls/rope_connection.h"
#include "controls/rope_line.h"
#include "controls/rope_pin.h"

namespace Plovik {

class RopeConnectJoint : public controls::RopeConnection {};
class RopeBridge : public controls::RopeLine {};
class DragablePin : public controls::RopePin {};

/// The base of the Plovik ropes.
class Rope : public controls::Rope {
  engine::Ref<controls::RopeConnection> AddConnection(engine::Object& start) const override;
};

/// A rope that may go slack, but does not stretch.
class WiredRope : public Rope {
  engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const override { return AddWire(start); }
};

/// A bar of fixed length.
class SteelRope : public Rope {
  engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const override { return AddBar(start); }
};

/// A rope that gives, and returns to the length it was tied with.
class SpringRope : public Rope {
 public:
  static void Describe(engine::Class<SpringRope>& c);

  /// Swings a second.
  float freequency = 1;
  /// It pulls, but never pushes.
  bool DistanceOnly = false;

 private:
  engine::Ref<engine::DistanceJoint> AddJoint(engine::Object& start) const override;
};

/// A load that can be hung below a body, to swing there.
class Weight : public engine::Component {
 public:
  static void Describe(engine::Class<Weight>& c);

  void ConnectRopeEnd(engine::RigidBody* endRB);

  float distanceFromChainEnd = 0.6F;
};

}  // namespace Plovik
