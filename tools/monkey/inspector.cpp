#include "monkey/inspector.h"

#include <fmt/core.h>

#include <set>

#include "creatures/titans/grid/kinds.h"
#include "creatures/titans/kelmar/kinds.h"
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
/// Longer than any stretch in which the game hides every control on purpose: a titan changing form takes 4.5 s, and
/// the winged gun titan's skill, once it has a limb to shoot at, 13 s, to which an advertisement may add its own.
constexpr double kLongestWithoutControls = 30;
/// How often it looks for controls while the game runs: often enough to measure each stretch without them, and seldom
/// enough that looking costs little.
constexpr double kLookEvery = 0.25;
/// The services keep a few more objects while a banner or a sound is on.
constexpr int kKeptGrowth = 40;

/// The winged gun titan hovers with its controls hidden until a limb comes within its reach, however long that takes.
bool AGunTitanWaitsForATarget() {
  const auto waits = [](const auto& titans) {
    return std::ranges::any_of(titans, [](const auto& titan) { return titan->IsWaitingForTarget(); });
  };
  return waits(FindAll<Kelmar::WingedGunTitanController>()) || waits(FindAll<::WingedGunTitanController>());
}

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

Inspector::Inspector(harness::Game& game) : game_(game) {
  game_.AfterEachFrame([this] { FollowWayOn(); });
}

Inspector::~Inspector() { game_.AfterEachFrame({}); }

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

void Inspector::FollowWayOn() {
  if (UnscaledNow() - lastLook_ < kLookEvery) return;
  lastLook_ = UnscaledNow();
  if (AGunTitanWaitsForATarget() || !game_.Controls().empty()) {
    lastPressable_ = UnscaledNow();
  } else if (UnscaledNow() - lastPressable_ > kLongestWithoutControls && !stuckSince_) {
    stuckSince_ = lastPressable_;
  }
}

void Inspector::CheckWayOn() {
  if (stuckSince_) {
    throw Fault(
        fmt::format("nothing could be pressed for {:.0f} s from {:.1f} s on", kLongestWithoutControls, *stuckSince_));
  }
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
