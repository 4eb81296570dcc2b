#pragma once

namespace engine {
class Component;
}

// A bearing is the world angle, in degrees, in which an arm points from shoulder to hand, mirrored or not.
namespace fighters {

class BalanceMotor;

/// The bearing that lies `lift` degrees above straight ahead for someone facing `direction`.
constexpr float Ahead(int direction, float lift = 0) { return direction > 0 ? lift : 180 - lift; }
float BearingOf(const engine::Component& limb);
/// Has the motor turn its limb to that bearing.
void PointLimb(BalanceMotor& motor, float bearing);

}  // namespace fighters
