/*
 * Stands between a rope and its joint, so that losing either one ends both. Each request for an
 * end position first checks that the joint still holds; if not, it destroys the rope and removes
 * this component, whose `OnDestroy` takes the joint away.
 */
#include "controls/rope_connection.h"

#include "controls/rope.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {

void RopeConnection::Describe(Class<RopeConnection>& c) {
  c.Field("currentJoint", &RopeConnection::currentJoint).Readout("myRope", &RopeConnection::myRope);
}

void RopeConnection::OnStart() {
  if (!myRope) Remove();  // The clone of a tied body has the joint, but no rope to show for it.
}

void RopeConnection::OnJointBreak(Joint& joint) {
  // The start body may carry other joints, and their breaking must leave this rope alone.
  if (&joint == currentJoint) DestroyRope();
}

void RopeConnection::OnDestroy() {
  if (currentJoint) currentJoint->Remove();
}

bool RopeConnection::Holds() const { return currentJoint && currentJoint->ConnectedBody(); }

// The check runs first, so the joint is read only while it is there.
Vec2 RopeConnection::StartPosition() { return EndUnlessHolding() ? Vec2{} : currentJoint->WorldAnchor(); }

Vec2 RopeConnection::EndPosition() { return EndUnlessHolding() ? Vec2{} : currentJoint->WorldConnectedAnchor(); }

void RopeConnection::DestroyRope() {
  if (myRope) myRope->DestroyRope();
  Remove();
}

// True means that the rope has just been ended, and the caller must not use `currentJoint`.
bool RopeConnection::EndUnlessHolding() {
  if (Holds()) return false;
  DestroyRope();
  return true;
}

}  // namespace controls
