#include "fighters/ground_sensor.h"

#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

namespace fighters {
namespace {
/// The upward part of the normal of the steepest slope that counts.
constexpr float kSteepestGround = 0.5F;
/// Rising faster than this, the body is taking off.
constexpr float kTakeOffSpeed = 1;
}  // namespace

void GroundSensor::Describe(engine::Class<GroundSensor>& c) { c.Field("onGround", &GroundSensor::onGround); }

void GroundSensor::OnContactStay(const engine::Contact& contact) {
  const auto rigid = contact.own.Body();
  if (rigid && rigid->Velocity().y < kTakeOffSpeed && contact.normal.y > kSteepestGround) onGround.Invoke();
}

}  // namespace fighters
