/*
 * Ties two bodies with a joint and links the parts that keep the rope alive. `SetupRope` takes the
 * joint and the connection from the subclass, both made on the start body, and then starts the
 * line if there is one. The three helpers at the end give subclasses their joints.
 */
#include "controls/rope.h"

#include "controls/rope_connection.h"
#include "controls/rope_line.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {

void Rope::Describe(Class<Rope>& c) {
  c.Field("breakForce", &Rope::breakForce)
      .Field("collideConnected", &Rope::collideConnected)
      .Field("connectedPin", &Rope::connectedPin);
}

void Rope::OnDestroy() {
  if (connectedPin) connectedPin->Destroy();
}

void Rope::SetupRope(RigidBody* start, Vec2 startPoint, RigidBody* end, Vec2 endPoint, Object* pin) {
  connectedPin = pin;
  const auto joint = AddJoint(start->object());
  joint->SetConnectedBody(end);
  // Anchors are held in each body's own space, so they follow the bodies as these move and turn.
  joint->SetAnchor(start->object().ToLocal(startPoint));
  joint->SetConnectedAnchor(end->object().ToLocal(endPoint));
  // The length is fixed by where the ends are now: from (0, 0) to (3, 4) it is 5.
  joint->SetDistance(Distance(startPoint, endPoint));
  joint->SetBreakForce(breakForce);
  joint->SetCollideConnected(collideConnected);

  const auto connection = AddConnection(start->object());
  connection->currentJoint = joint;
  connection->myRope = this;
  // Has to come last: the line asks the connection for its ends at once, and a connection without
  // its joint would end the rope.
  if (const auto line = Get<RopeLine>()) line->StartInit(connection);
}

Ref<DistanceJoint> Rope::AddWire(Object& start) const {
  const auto joint = AddBar(start);
  joint->SetMaxDistanceOnly(true);
  return joint;
}

Ref<DistanceJoint> Rope::AddBar(Object& start) const {
  const auto joint = start.Add<DistanceJoint>();
  joint->SetBreakTorque(breakForce);
  return joint;
}

Ref<DistanceJoint> Rope::AddSpring(Object& start, float frequency, bool onlyPulls) {
  const auto joint = start.Add<SpringJoint>();
  joint->SetFrequency(frequency);
  joint->SetDamping(1);
  joint->SetMaxDistanceOnly(onlyPulls);
  return joint;
}

}  // namespace controls
