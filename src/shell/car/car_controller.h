#pragma once

#include "engine/scene/component.h"

namespace engine {
class WheelJoint;
}

/// The vehicle: turns the pedals into wheel speed, and burns fuel for it.
class CarController : public engine::Component {
 public:
  static void Describe(engine::Class<CarController>& c);
  void OnFrame() override;
  void OnStep() override;

  engine::Ref<engine::WheelJoint> frontTire;
  engine::Ref<engine::WheelJoint> backTire;
  /// Degrees a second at full pedal; below 0 drives to the right.
  float speed = 0;
  /// The pedal, from -0.5 to 1.
  float movement = 0;
  float moveSpeed = 0;
  float fuel = 1;
  /// Tanks a second at full pedal.
  float fuelConsumption = 0.1F;
  /// Holds the vehicle still once the run has ended.
  bool moveStop = false;
  engine::Vec2 StartPos;
};
