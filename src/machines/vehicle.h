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
class Vehicle : public machines::Vehicle {};
/// Marks a vehicle's chassis.
class VehicleBody : public engine::Component {};
}  // namespace Plovik

namespace Kelmar {
class Vehicle : public machines::Vehicle {};
}  // namespace Kelmar
