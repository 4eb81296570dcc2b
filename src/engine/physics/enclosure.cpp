#include "engine/physics/enclosure.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

using physics::Body;
using physics::Shape;
using physics::Space;

/// How deep in a wall the centre of a body that the wall stops may be, as a part of its half-thickness there: a thin
/// limb held that deep still shows over a third of its width, and reads as pressed against the wall, not sunk in it.
constexpr float kDeepestShare = 0.25F;

struct Wall {
  Collider& collider;
  /// A point of its inner face, and the way into the room from there.
  Vec2 face;
  Vec2 inward;

  float DepthOf(Vec2 point) const { return Dot(face - point, inward); }
  float DepthOf(const Rect& bounds) const { return std::max(DepthOf(bounds.min), DepthOf(bounds.max)); }
};

std::array<Wall, 4> WallsOf(const Enclosure& room) {
  return {{{*room.left, room.left->Bounds().max, kRight},
           {*room.right, room.right->Bounds().min, kLeft},
           {*room.ceiling, room.ceiling->Bounds().min, kDown},
           {*room.floor, room.floor->Bounds().max, kUp}}};
}

bool IsSolid(const Shape& shape) { return !shape.collider.IsTrigger(); }

bool Meets(const Shape& shape, const Wall& wall) {
  return IsSolid(shape) && Space::Get().MayMeet(shape, Shape::Of(wall.collider));
}

/// Whether joints tie it, directly or through other bodies, to one that the solver does not move: a trap's chain to
/// its mount, which takes it into its hatch and out again.
bool IsTethered(const Body& body) {
  std::vector<const b2Body*> open{body.solver};
  for (size_t i = 0; i < open.size(); ++i) {
    for (const b2JointEdge* edge = open[i]->GetJointList(); edge != nullptr; edge = edge->next) {
      if (edge->other->GetType() != b2_dynamicBody) return true;
      if (std::ranges::find(open, edge->other) == open.end()) open.push_back(edge->other);
    }
  }
  return false;
}

/// Lays the body against the wall's face, by the shapes that the wall stops, or by all of them when it stops none.
void BringBack(Body& body, const Wall& wall, bool passes) {
  float depth = 0;
  for (const Shape* shape : body.shapes) {
    if (passes ? IsSolid(*shape) : Meets(*shape, wall)) depth = std::max(depth, wall.DepthOf(shape->collider.Bounds()));
  }
  if (depth == 0) return;
  ++Space::Get().layBacks;
  body.object().Translate(wall.inward * depth);
  const Vec2 velocity = body.component.Velocity();
  body.component.SetVelocity(velocity - wall.inward * std::min(Dot(velocity, wall.inward), 0.0F));
}

/// Half the extent, across the wall's face, of the shapes of the body that the wall stops.
float HalfThicknessAgainst(const Body& body, const Wall& wall) {
  float nearest = std::numeric_limits<float>::max();
  float farthest = std::numeric_limits<float>::lowest();
  for (const Shape* shape : body.shapes) {
    if (!Meets(*shape, wall)) continue;
    const Rect bounds = shape->collider.Bounds();
    for (const Vec2 corner : {bounds.min, bounds.max}) {
      nearest = std::min(nearest, wall.DepthOf(corner));
      farthest = std::max(farthest, wall.DepthOf(corner));
    }
  }
  return (farthest - nearest) / 2;
}

/// A body that the wall would stop is brought back once its centre lies deeper than the slack, or than a part of its
/// own half-thickness, so that even a thin limb stays partly in sight. One that passes through may wait inside,
/// as an item does in its hatch, but not be carried in by a step: it would be lost to sight.
void KeepIn(Body& body, const Wall& wall, float depth, float slack) {
  const bool passes = std::ranges::none_of(body.shapes, [&wall](const Shape* shape) { return Meets(*shape, wall); });
  if (passes ? Dot(body.stepMove, wall.inward) >= 0 || IsTethered(body)
             : depth <= std::min(slack, kDeepestShare * HalfThicknessAgainst(body, wall))) {
    return;
  }
  BringBack(body, wall, passes);
}

}  // namespace

void Enclosure::Describe(Class<Enclosure>& c) {
  c.Field("left", &Enclosure::left)
      .Field("right", &Enclosure::right)
      .Field("floor", &Enclosure::floor)
      .Field("ceiling", &Enclosure::ceiling)
      .Field("slack", &Enclosure::slack);
}

void Enclosure::Admit(Object& tree) const {
  const auto colliders = tree.GetAllInTree<Collider>();
  for (const Wall& wall : WallsOf(*this)) {
    float depth = 0;
    for (const auto& collider : colliders) {
      if (collider->IsEnabled() && !collider->IsTrigger()) depth = std::max(depth, wall.DepthOf(collider->Bounds()));
    }
    if (depth > 0) tree.Translate(wall.inward * depth);
  }
}

void Enclosure::OnStep() {
  Space& space = Space::Get();
  if (!space.stepping) return;
  space.Flush();
  const auto walls = WallsOf(*this);
  for (Body* body : space.Bodies()) {
    if (body->solver == nullptr || !body->component.IsDynamic()) continue;
    const Vec2 center = physics::FromBox(body->solver->GetWorldCenter());
    for (const Wall& wall : walls) {
      const float depth = wall.DepthOf(center);
      if (depth > 0) KeepIn(*body, wall, depth, slack);
    }
  }
}

}  // namespace engine
