/*
 * Sets how the grid room's ropes start, hold and end, on top of the shared rope classes.
 */
#include "gridsandbox/ropes/ropes.h"

#include "engine/physics/joint.h"
#include "engine/scene/describe.h"

using namespace engine;

void RopeConnectJointRoom::DestroyRope() {
  RopeConnection::DestroyRope();
  object().Destroy();
}

void RopeBridgeUse::Describe(Class<RopeBridgeUse>& c) {
  c.Base<RopeLine>().Field("StartPoint", &RopeBridgeUse::StartPoint);
}

void RopeBridgeUse::OnStart() {
  if (StartPoint) StartInit(StartPoint);
}

// The choice of connection is what makes a snapped rope take its start body along, for the rope
// kinds derived from RopeRoom.
Ref<controls::RopeConnection> RopeRoom::AddConnection(Object& start) const { return start.Add<RopeConnectJointRoom>(); }

void Rope::Describe(Class<Rope>& c) {
  c.Field("connectedPin", &Rope::connectedPin).Operation("DestroyRope", &Rope::DestroyRope);
}

// Done here and not in DestroyRope, so that the pin also goes when the rope's object is destroyed
// in another way.
void Rope::OnDestroy() {
  if (connectedPin) connectedPin->Destroy();
}

void SpringRopeRoom::Describe(Class<SpringRopeRoom>& c) {
  c.Base<RopeRoom>()
      .Field("freequency", &SpringRopeRoom::freequency)
      .Field("DistanceOnly", &SpringRopeRoom::DistanceOnly);
}

Ref<DistanceJoint> SpringRopeRoom::AddJoint(Object& start) const { return AddSpring(start, freequency, DistanceOnly); }
