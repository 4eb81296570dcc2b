#pragma once

#include <vector>

#include "core/grabable.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
class WheelJoint;
}  // namespace engine

namespace Plovik {

/// Sends a vehicle off for a while each time its control is let go.
class VehicleAddTorque : public engine::Component, public ISingleClickAction {
 public:
  static void Describe(engine::Class<VehicleAddTorque>& c);

  void TouchDown() { isHolding = true; }
  void TouchUp();
  void OnClick(engine::Vec2 pos) override;

  engine::Ref<engine::RigidBody> body;
  /// The shove at the start, as a multiple of the motor speed, which is negative.
  float pushScale = 0;
  /// Seconds that the motors run, and up to 1 the share of their speed between the two ends.
  float deltaHold = 0;
  std::vector<engine::Ref<engine::WheelJoint>> joints;
  /// Degrees a second.
  int MinTorque = 0;
  int maxTorque = 0;

 private:
  void ShtopMotor();

  bool isHolding = false;
};

/// Shows and hides a vehicle's rider.
class dropCharacter : public engine::Component {
 public:
  static void Describe(engine::Class<dropCharacter>& c);
  void OnDisable() override { HideRagdoll(); }

  void ActiveRagdoll();
  void HideRagdoll();

  engine::Ref<engine::Object> activeRagdoll;
};

}  // namespace Plovik
