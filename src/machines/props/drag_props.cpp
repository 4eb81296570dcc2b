/*
 * Lets the pointer drag bodies by a hinge, and separately frees a body's rotation while it is
 * grabbed. A press picks a body and connects it, later frames move the hand, and a release
 * disconnects it.
 */
#include "machines/props/drag_props.h"

#include "controls/picking.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

void MoveableRigidbody::Describe(Class<MoveableRigidbody>& c) {
  c.Field("lineRenderer", &MoveableRigidbody::lineRenderer).Field("clickLayerMask", &MoveableRigidbody::clickLayerMask);
}

void MoveableRigidbody::OnFrame() {
  const Vec2 point = ScreenToWorld(input::PointerPosition());
  if (input::PointerPressed() && !holding) SetPosition(point);
  // Checked after the press and before the move, so a press and release within one frame ends with
  // nothing held.
  if (input::PointerReleased()) {
    holding = false;
    Get<HingeJoint>()->SetConnectedBody(nullptr);
  }
  if (holding) MovePositon(point);
  lineRenderer->SetEnabled(holding);
}

void MoveableRigidbody::SetPosition(Vec2 point) {
  const controls::Pick pick = controls::BodyAt(point, clickLayerMask);
  // A miss leaves the hand where it was and its line hidden.
  if (!pick) return;
  holding = true;
  // The hand jumps first, so that the hinge connects at the point touched.
  object().SetPosition(point);
  Get<HingeJoint>()->SetConnectedBody(pick.rig);
}

void MoveableRigidbody::MovePositon(Vec2 point) {
  Get<RigidBody>()->MovePosition(point);
  lineRenderer->points = {Position(), point};
}

void GrabableFixPhysic::BeginGrab(Vec2 /*pos*/) { Get<RigidBody>()->SetFreezeAll(false); }

void GrabableFixPhysic::EndGrab(Vec2 /*pos*/) { Get<RigidBody>()->SetFreezes(false, false, true); }
