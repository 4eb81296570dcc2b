#include "monkey/inspector.h"

#include <fmt/core.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace monkey {
namespace {

/// A body may be pressed a little way into a wall, and a shot may fly on for a moment before it is removed.
constexpr float kDeepestInWall = 0.75F;
constexpr double kLongestOutside = 3;
constexpr double kLongestWithoutControls = 30;
/// The services keep a few more objects while a banner or a sound is on.
constexpr int kKeptGrowth = 40;

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckPoses(const Object& object) {
  const Pose& pose = object.WorldPose();
  if (!IsFinite(pose.position) || !IsFinite(pose.scale) || !std::isfinite(pose.angle)) {
    throw Fault("the pose of " + object.Path() + " is not finite");
  }
  for (const Object* child : object.Children()) CheckPoses(*child);
}

int SizeOf(const Object& tree) {
  int size = 1;
  for (const Object* child : tree.Children()) size += SizeOf(*child);
  return size;
}

std::optional<Rect> BoundsOfSide(std::string_view name) {
  for (const auto& side : FindTagged("Ground")) {
    if (const auto collider = side->Get<Collider>(); collider && side->name == name) return collider->Bounds();
  }
  return std::nullopt;
}

}  // namespace

std::optional<Rect> RoomInside() {
  const auto left = BoundsOfSide("LeftWall"), right = BoundsOfSide("RightWall");
  const auto floor = BoundsOfSide("Floor"), ceiling = BoundsOfSide("Ceiling");
  if (!left || !right || !floor || !ceiling) return std::nullopt;
  return Rect{{left->max.x, floor->max.y}, {right->min.x, ceiling->min.y}};
}

void Inspector::Check() {
  CheckLog();
  CheckNumbers();
  CheckRoom();
  CheckWayOn();
}

void Inspector::CheckLog() const {
  if (!game_.Errors().empty()) throw Fault("an error was logged: " + game_.TakeErrors().front());
}

void Inspector::CheckNumbers() const {
  for (const Object* root : SceneRoots()) CheckPoses(*root);
  for (const auto& body : FindAll<RigidBody>()) {
    if (!IsFinite(body->Velocity()) || !std::isfinite(body->AngularVelocity())) {
      throw Fault("the velocity of " + body->object().Path() + " is not finite");
    }
  }
}

void Inspector::CheckRoom() {
  const std::map<int, double> before = std::exchange(outsideSince_, {});
  const std::optional<Rect> room = RoomInside();
  if (!room || !IsStepping()) return;
  const Rect allowed = Rect::Around(room->Center(), room->Size() + Vec2{2, 2} * kDeepestInWall);
  for (const auto& body : FindAll<RigidBody>()) {
    const Vec2 center = body->CenterOfMass();
    // A frozen one is where the player pinned it, which may be in a wall.
    if (!body->IsDynamic() || !body->IsSimulated() || body->IsPositionFrozen() || allowed.Contains(center)) continue;
    const double since = before.contains(body->Id()) ? before.at(body->Id()) : Now();
    outsideSince_[body->Id()] = since;
    if (Now() - since > kLongestOutside) {
      throw Fault(fmt::format("{} is outside the room, at {:.1f}, {:.1f}", body->object().Path(), center.x, center.y));
    }
  }
}

void Inspector::CheckWayOn() {
  if (UnscaledNow() - lastPressable_ < kLongestWithoutControls / 2) return;
  if (!game_.Controls().empty()) lastPressable_ = UnscaledNow();
  if (UnscaledNow() - lastPressable_ > kLongestWithoutControls) throw Fault("nothing can be pressed any more");
}

void Inspector::CheckLoad(int scene) {
  const std::vector<Ref<Object>> before(SceneRoots().begin(), SceneRoots().end());
  game_.Load(scene);

  std::set<std::string> names;
  for (const Ref<Object>& kept : before) {
    if (!kept) continue;
    if (kept->GetInTree<RigidBody>(Search::kAll)) throw Fault("a body in " + kept->name + " outlived its scene");
    if (!names.insert(kept->name).second) throw Fault("a second " + kept->name + " outlived its scene");
    const int size = SizeOf(*kept);
    const int first = keptSizes_.emplace(kept->name, size).first->second;
    if (size > first + kKeptGrowth) throw Fault(fmt::format("{} grew from {} to {} objects", kept->name, first, size));
  }

  int objects = 0;
  for (const Object* root : SceneRoots()) objects += SizeOf(*root);
  if (objects != ObjectCount()) throw Fault(fmt::format("{} objects are in no tree", ObjectCount() - objects));
  const auto bodies = std::ranges::count_if(FindAll<RigidBody>(), [](const auto& each) { return each->IsSimulated(); });
  if (BodyCount() > bodies) throw Fault(fmt::format("{} bodies belong to no object", BodyCount() - bodies));
}

}  // namespace monkey
