/*
 * Holds the operations on a ragdoll's limb tree that need no ragdoll object: they take a root, a
 * list of joints or a single body. Tree-wide calls look the parts up afresh each time, so lost
 * limbs drop out by themselves.
 */
#include "fighters/rig.h"

#include "body/limb_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "fighters/balance_motor.h"

using engine::HingeJoint;
using engine::Object;
using engine::Ref;
using engine::RigidBody;

namespace fighters {

bool IsWhole(const Joints& joints) {
  return std::ranges::all_of(joints, [](const Ref<HingeJoint>& joint) { return joint && !joint->IsRemoved(); });
}

void UseLimits(const Joints& joints, bool use) {
  for (const auto& joint : joints) {
    if (joint) joint->SetUseLimits(use);
  }
}

void IgnoreOwnCollisions(const Object& root) {
  const auto colliders = root.GetAllInTree<engine::Collider>();
  for (auto first = colliders.begin(); first != colliders.end(); ++first) {
    const auto limb = (*first)->Get<body::LimbBase>();
    // Starting after `first` visits each pair once: four colliders make six pairs.
    for (auto second = first + 1; second != colliders.end(); ++second) {
      engine::IgnoreCollision(**first, **second);
      if (limb) limb->igroneCollision.push_back(*second);
    }
  }
}

void StopMotors(const Object& root) {
  for (const auto& motor : root.GetAllInTree<BalanceMotor>()) motor->StopBalance();
}

void PlayMotors(const Object& root) {
  for (const auto& motor : root.GetAllInTree<BalanceMotor>()) motor->PlayBalance();
}

std::vector<Ref<RigidBody>> HingedTo(const Object& root, RigidBody& start) {
  const Joints joints = root.GetAllInTree<HingeJoint>();
  std::vector<Ref<RigidBody>> found{&start};
  // `found` is both result and queue: bodies added here are visited later in the same loop. The
  // duplicate check ends it when hinges form a ring. Indexing stays valid when the vector grows.
  for (size_t i = 0; i < found.size(); ++i) {
    for (const auto& joint : joints) {
      const Ref<RigidBody> own = joint->Body();
      const Ref<RigidBody> other = joint->ConnectedBody();
      const Ref<RigidBody> next = own == found[i] ? other : other == found[i] ? own : nullptr;
      if (next && std::find(found.begin(), found.end(), next) == found.end()) found.push_back(next);
    }
  }
  return found;
}

void MirrorBody(RigidBody& limb, float axisX) {
  Object& object = limb.object();
  // With the axis at 2, a body at x 3 lands at 1; a second call brings it back.
  object.SetPositionAndAngle({2 * axisX - object.Position().x, object.Position().y}, -object.Angle());
  object.SetLocalScale(object.LocalScale() * engine::Vec2(-1, 1));
  limb.SetAngularVelocity(-limb.AngularVelocity());
  for (const auto& hinge : object.GetAllInTree<HingeJoint>()) {
    // Negating swaps the ends, so limits of -10 to 80 become -80 to 10 and lower stays below
    // upper.
    hinge->SetLimits({-hinge->Limits().upper, -hinge->Limits().lower});
  }
  if (const auto motor = limb.Get<BalanceMotor>()) motor->targetRotation = -motor->targetRotation;
}

}  // namespace fighters
