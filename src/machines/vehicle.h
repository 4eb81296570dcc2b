#pragma once

#include "engine/scene/component.h"

namespace machines {

/// Keeps the parts on and below its object from colliding with each other.
class Vehicle : public engine::Component {
 public:
  void OnWake() override;
};

}  // namespace machines

namespace Plovik {
/// Also reverses its wheels' motors when it is flipped, so that it still drives nose first.
class Vehicle : public machines::Vehicle {
 public:
  void OnFrame() override;

 private:
  bool flipped_ = false;
};
/// Marks a vehicle's chassis.
class VehicleBody : public engine::Component {};
}  // namespace Plovik

namespace Kelmar {
class Vehicle : public machines::Vehicle {};
}  // namespace Kelmar
