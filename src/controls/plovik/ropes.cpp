/*
 * Joins Plovik's ropes to their start object: every rope takes the same kind of connection, while
 * the spring rope passes its own two settings to its joint. A weight hangs itself by a hinge
 * instead.
 */
#include "controls/plovik/ropes.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

Ref<controls::RopeConnection> Rope::AddConnection(Object& start) const { return start.Add<RopeConnectJoint>(); }

void SpringRope::Describe(Class<SpringRope>& c) {
  c.Base<Rope>().Field("freequency", &SpringRope::freequency).Field("DistanceOnly", &SpringRope::DistanceOnly);
}

Ref<DistanceJoint> SpringRope::AddJoint(Object& start) const { return AddSpring(start, freequency, DistanceOnly); }

void Weight::Describe(Class<Weight>& c) {
  c.Field("distanceFromChainEnd", &Weight::distanceFromChainEnd).Operation("ConnectRopeEnd", &Weight::ConnectRopeEnd);
}

void Weight::ConnectRopeEnd(RigidBody* endRB) {
  const auto hinge = object().Add<HingeJoint>();
  hinge->SetConnectedBody(endRB);
  // With the default of 0.6, the pivot lies 0.6 units below the end body's origin, in that body's
  // own space.
  hinge->SetConnectedAnchor(kDown * distanceFromChainEnd);
}

}  // namespace Plovik
