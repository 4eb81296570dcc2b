#pragma once

#include "engine/physics/joint.h"

namespace grid {

/// Ties a limb to a body, as far from it as it is now. The joint sits on the limb.
inline engine::Ref<engine::DistanceJoint> Tether(engine::Object& limb, engine::RigidBody& holder, float breakForce) {
  const auto joint = limb.Add<engine::DistanceJoint>();
  joint->SetConnectedBody(&holder);
  joint->SetBreakForce(breakForce);
  return joint;
}

}  // namespace grid
