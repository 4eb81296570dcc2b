/*
 * Locks a hinge by setting both limits to its present angle, and later restores the stored ones.
 */
#include "body/hinge_lock.h"

#include "engine/physics/joint.h"

namespace body {

void HingeLock::Lock(const engine::Object& limb) {
  const auto hinge = limb.Get<engine::HingeJoint>();
  if (!hinge) return;
  // A second Lock must not store the locked angle as the original limits.
  if (!lastLimit) {
    lastLimit = {hinge->Limits().lower, hinge->Limits().upper, hinge->UsesLimits(), limb.WorldPose().IsMirrored()};
  }
  hinge->SetLimits({hinge->JointAngle(), hinge->JointAngle()});
  hinge->SetUseLimits(true);
}

void HingeLock::Unlock(const engine::Object& limb) {
  const auto limits = std::exchange(lastLimit, std::nullopt);
  const auto hinge = limb.Get<engine::HingeJoint>();
  if (!hinge || !limits) return;
  // Mirroring reverses the angles, so limits of -10 and 45 come back as -45 and 10.
  const bool turned = limits->mirrored != limb.WorldPose().IsMirrored();
  hinge->SetLimits(turned ? engine::AngleLimits{-limits->upper, -limits->lower}
                          : engine::AngleLimits{limits->lower, limits->upper});
  hinge->SetUseLimits(limits->used);
}

}  // namespace body
