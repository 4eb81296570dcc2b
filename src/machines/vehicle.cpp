/*
 * Switches off collisions between a vehicle's own parts at wake, and negates motor speeds when the
 * horizontal scale changes sign.
 */
#include "machines/vehicle.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/simulation.h"

namespace machines {

void Vehicle::OnWake() {
  const auto parts = GetAllInTree<engine::Collider>();
  for (size_t i = 0; i < parts.size(); ++i) {
    // Stopping at i takes each pair once: 3 parts give (1,0), (2,0) and (2,1).
    for (size_t j = 0; j < i; ++j) engine::IgnoreCollision(*parts[i], *parts[j]);
  }
}

}  // namespace machines

namespace Plovik {

void Vehicle::OnFrame() {
  // flipped_ holds the side last handled, so the speeds are negated once a flip, not each frame.
  if (flipped_ == (object().LocalScale().x < 0)) return;
  flipped_ = !flipped_;
  for (const auto& wheel : GetAllInTree<engine::WheelJoint>()) {
    if (wheel->UsesMotor()) wheel->SetMotor(-wheel->MotorSpeed());
  }
}

}  // namespace Plovik
