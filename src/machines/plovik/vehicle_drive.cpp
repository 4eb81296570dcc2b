/*
 * Launches a vehicle when its control is released, and shows or hides its rider. A release starts
 * the wheel motors, shoves the body once and schedules the motors' stop. The rider is a separate
 * component that activates a ragdoll and mirrors its velocities to suit the vehicle's side.
 */
#include "machines/plovik/vehicle_drive.h"

#include "engine/log.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

constexpr float kMotorStrength = 10000;

void VehicleAddTorque::Describe(Class<VehicleAddTorque>& c) {
  c.Field("body", &VehicleAddTorque::body)
      .Field("pushScale", &VehicleAddTorque::pushScale)
      .Field("deltaHold", &VehicleAddTorque::deltaHold)
      .Field("joints", &VehicleAddTorque::joints)
      .Field("MinTorque", &VehicleAddTorque::MinTorque)
      .Field("maxTorque", &VehicleAddTorque::maxTorque)
      .Readout("isHolding", &VehicleAddTorque::isHolding)
      .Operation("TouchDown", &VehicleAddTorque::TouchDown)
      .Operation("TouchUp", &VehicleAddTorque::TouchUp);
}

void VehicleAddTorque::TouchUp() {
  isHolding = false;
  // With ends of 200 and 1000, a hold of 0.5 gives -600, and the motors then run for half a
  // second.
  const float speed = -Lerp(static_cast<float>(MinTorque), static_cast<float>(maxTorque), deltaHold);
  EraseGone(joints);
  // The sign of the scale reverses the wheels of a mirrored vehicle.
  for (const auto& wheel : joints) wheel->SetMotor(speed * Sign(object().LocalScale().x), kMotorStrength);
  // The speed is negative, so a positive pushScale shoves against the facing direction.
  if (body) body->AddForce(object().Facing() * speed * pushScale);
  After(deltaHold, [this] { ShtopMotor(); });
}

void VehicleAddTorque::ShtopMotor() {
  // Wheels may have gone during the delay, so the list is purged again.
  EraseGone(joints);
  for (const auto& wheel : joints) wheel->StopMotor();
}

void VehicleAddTorque::OnClick(Vec2 /*pos*/) { LogInfo("OnClick"); }

void dropCharacter::Describe(Class<dropCharacter>& c) {
  c.Field("activeRagdoll", &dropCharacter::activeRagdoll)
      .Operation("ActiveRagdoll", &dropCharacter::ActiveRagdoll)
      .Operation("HideRagdoll", &dropCharacter::HideRagdoll);
}

void dropCharacter::ActiveRagdoll() {
  // A rider already shown is left alone; a second pass would mirror its limbs' velocities again.
  if (!activeRagdoll || activeRagdoll->IsActiveSelf()) return;
  activeRagdoll->SetActive(true);
  // The limbs' starting velocities throw the rider out of a vehicle that faces right.
  const Vec2 mirror{Sign(object().LocalScale().x), 1};
  // On a mirrored vehicle a limb's (3, 2) becomes (-3, 2).
  for (const auto& limb : activeRagdoll->GetAllInTree<RigidBody>()) limb->SetVelocity(limb->Velocity() * mirror);
}

void dropCharacter::HideRagdoll() {
  if (activeRagdoll) activeRagdoll->SetActive(false);
}

}  // namespace Plovik
