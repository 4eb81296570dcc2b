/*
 * Offers the controls of the one shared physics space: which colliders ignore each other, when it
 * steps, and figures for tools. The state lives in `Space` and the shapes, not here. A due step is
 * either taken or skipped according to `stepping`, while `StepPhysics` steps whatever that switch
 * says.
 */
#include "engine/physics/simulation.h"

#include <bit>

#include "engine/physics/areas.h"
#include "engine/physics/enclosure.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/joint.h"
#include "engine/scene/registry.h"

namespace engine {

using physics::Body;
using physics::Shape;
using physics::Space;

void IgnoreCollision(Collider& a, Collider& b, bool ignore) { Shape::Of(a).SetIgnored(Shape::Of(b), ignore); }

void IgnoreCollision(Object& a, Object& b, bool ignore) {
  const std::vector<Ref<Collider>> others = b.GetAllInTree<Collider>(Search::kAll);
  for (const Ref<Collider>& collider : a.GetAllInTree<Collider>(Search::kAll)) {
    // Visits every pair, so trees of 3 and 4 colliders make 12 calls. If both objects are the
    // same, a collider is also paired with itself.
    for (const Ref<Collider>& other : others) IgnoreCollision(*collider, *other, ignore);
  }
}

bool IsCollisionIgnored(const Collider& a, const Collider& b) { return Shape::Of(a).Ignores(Shape::Of(b)); }

LayerMask LayersMeeting(int layer) { return Space::Get().LayersMeeting(layer); }

void SetStepping(bool automatic) {
  Space& space = Space::Get();
  // Only a real change goes on, so repeating the current setting does not skip a step for the
  // bodies.
  if (space.stepping == automatic) return;
  space.stepping = automatic;
  for (Body* body : space.Bodies()) body->SkipStep();
}

bool IsStepping() { return Space::Get().stepping; }

void StepPhysics() { Space::Get().Step(); }

void RunDuePhysicsStep() {
  Space& space = Space::Get();
  if (space.stepping) {
    space.Step();
  } else {
    space.SkipStep();
  }
}

void RegisterPhysicsClasses(Registry& registry) {
  registry.Add<RigidBody, Collider, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, EdgeCollider>();
  registry.Add<Joint, MotorJoint, HingeJoint, WheelJoint, FixedJoint, DistanceJoint, SpringJoint>();
  registry.Add<Area, ForceArea, BuoyancyArea, Enclosure>();
}

int BodyCount() {
  // The space also lists bodies that have no solver body at the moment; these do not count.
  const auto isSimulated = [](const Body* body) { return body->solver != nullptr; };
  return static_cast<int>(std::ranges::count_if(Space::Get().Bodies(), isSimulated));
}

int AwakeBodyCount() {
  const auto isAwake = [](const Body* body) { return body->component.IsAwake(); };
  return static_cast<int>(std::ranges::count_if(Space::Get().Bodies(), isAwake));
}

uint64_t PoseHash() {
  // FNV-1a, over whole numbers rather than bytes.
  constexpr uint64_t kPrime = 1099511628211U;
  uint64_t hash = 14695981039346656037U;
  for (const Body* body : Space::Get().Bodies()) {
    const Pose& pose = body->object().WorldPose();
    for (const float number : {pose.position.x, pose.position.y, pose.angle}) {
      // Takes the exact bits, so even 0 and -0 differ. The multiplication makes the order of the
      // bodies matter as well.
      hash = (hash ^ std::bit_cast<uint32_t>(number)) * kPrime;
    }
  }
  return hash;
}

double SolverSeconds() { return Space::Get().solverSeconds; }
int64_t LayBackCount() { return Space::Get().layBacks; }

}  // namespace engine
