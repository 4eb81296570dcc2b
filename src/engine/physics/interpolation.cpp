/*
 * Smooths drawing between steps by climbing from the object to the nearest body that moved in the
 * last step, and taking back the part of that move not yet due.
 */
#include "engine/physics/interpolation.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/space.h"

namespace engine {

Pose DrawnPose(const Object& object) {
  const physics::Space& space = physics::Space::Get();
  Pose pose = object.WorldPose();
  for (const Object* each = &object; each != nullptr; each = each->Parent()) {
    const physics::Body* body = space.BodyOn(*each);
    if (body == nullptr || body->solver == nullptr) continue;
    if (!body->IsTeleported() && (body->stepMove != Vec2{} || body->stepTurn != 0)) {
      // At a step fraction of 0.25 the lag is 0.75, so a body that moved 2 is drawn 1.5 behind.
      // Objects under it also swing back round its pivot.
      const float lag = 1 - StepFraction();
      const Vec2 pivot = each->Position();
      pose.position = pivot - body->stepMove * lag + (pose.position - pivot).Rotated(-body->stepTurn * lag);
      pose.angle -= body->stepTurn * lag;
      break;
    }
    // Any other kind of body rides on whatever is above it.
    if (body->component.IsDynamic()) break;
  }
  return pose;
}

}  // namespace engine
