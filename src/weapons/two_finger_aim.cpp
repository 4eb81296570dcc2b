/*
 * Touch events record which fingers are down on the weapon, and OnFrame turns it for as long as
 * the second one is down and the grab tool holds this body. Lifting the second finger or ending
 * the grab calls the virtual Free, which lets a set decide what is released.
 */
#include "weapons/two_finger_aim.h"

#include "controls/grab_tool.h"
#include "controls/plovik/selectable_object.h"
#include "controls/touch_dispatcher.h"
#include "engine/physics/rigid_body.h"

using namespace engine;
using controls::GrabTool;
using controls::TouchDispatcher;

namespace weapons {

void TwoFingerAim::OnWake() { rb = Get<RigidBody>(); }

void TwoFingerAim::OnStart() {
  const auto touch = TouchDispatcher::Current();
  // With no handlers registered secondHold stays false, so OnFrame returns before it dereferences
  // the dispatcher.
  if (!touch) return;
  touch->FirstPointDown.Add(this, &TwoFingerAim::OnFirstPointDown);
  touch->SecondPointDown.Add(this, &TwoFingerAim::OnSecondPointDown);
  touch->FirstPointUp.Add(this, &TwoFingerAim::OnFirstPointUp);
  touch->SecondPointUp.Add(this, &TwoFingerAim::OnSecondPointUp);
}

bool TwoFingerAim::ISGrabbing() const {
  const auto tool = GrabTool::Current();
  // Without the check on rb, a missing body would equal an empty hand and count as held.
  return tool && rb && tool->holdingObject == rb;
}

void TwoFingerAim::OnFrame() {
  if (!secondHold || !ISGrabbing()) return;
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  // Once the holding finger has lifted, the last point stays put as the origin of the aim.
  if (firstHold) lastArmPoint = touch.firstPointInWorldPoint();
  // From the frame after the holding finger lifts, the pointing one counts as the first.
  const Vec2 to = touch.secondPointIsTouchDown ? touch.secondPointInWorldPoint() : touch.firstPointInWorldPoint();
  isCuting = true;
  GrabTool::Current()->KeepHold(rb);
  Aim(to - lastArmPoint);
}

void TwoFingerAim::Aim(Vec2 reach) {
  // Keeps the physics from turning the weapon away from the angle set below.
  rb->SetFreezeRotation(true);
  // A right click puts the second finger exactly on the first.
  if (reach.IsZero()) return;
  // A weapon that the player has flipped points along its -x.
  object().SetAngle((reach * Sign(object().LocalScale().x)).Angle());
}

void TwoFingerAim::Free() { rb->SetFreezeAll(false); }

void TwoFingerAim::EndGrab(Vec2 /*pos*/) {
  firstHold = secondHold = isCuting = false;
  Free();
}

void TwoFingerAim::OnFirstPointDown(Vec2 /*pos*/) {
  if (ISGrabbing()) firstHold = true;
}

void TwoFingerAim::OnSecondPointDown(Vec2 /*pos*/) {
  if (ISGrabbing()) secondHold = true;
}

void TwoFingerAim::OnFirstPointUp(Vec2 /*pos*/) {
  if (!ISGrabbing()) return;
  firstHold = false;
  // During aiming the second finger alone keeps the hold.
  if (!isCuting) GrabTool::Current()->UnHold(rb);
}

void TwoFingerAim::OnSecondPointUp(Vec2 /*pos*/) {
  if (!ISGrabbing()) return;
  secondHold = isCuting = false;
  Free();
  if (!firstHold) GrabTool::Current()->UnHold(rb);
}

}  // namespace weapons

namespace Plovik {

void MeleeAttackWeaponController::OnClick(Vec2 /*pos*/) {
  constexpr float kHopPerMass = 200;
  float mass = 0;
  // The force lands on one body but has to lift every jointed part: masses of 1 and 2 give 600.
  for (const auto& part : GetAllInTree<RigidBody>()) mass += part->Mass();
  Get<RigidBody>()->AddForce(kUp * kHopPerMass * mass);
}

void MeleeAttackWeaponController::Free() {
  if (!SelectableObject::IsFrozen(*this)) TwoFingerAim::Free();
}

}  // namespace Plovik
