/*
 * Translates between a limb's facing and its motor's target, allowing for mirrored limbs.
 */
#include "fighters/held/arm.h"

#include "fighters/balance_motor.h"

namespace fighters {

float BearingOf(const engine::Component& limb) { return limb.object().Facing().Angle(); }

void PointLimb(BalanceMotor& motor, float bearing) {
  // Mirrored, a bearing of 180 becomes target 0.
  motor.targetRotation = motor.object().WorldScale().x < 0 ? bearing - 180 : bearing;
}

}  // namespace fighters
