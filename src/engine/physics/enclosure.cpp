#include "engine/physics/enclosure.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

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

/// How deep in a wall the centre of a body may be, as a part of its half-thickness there: a thin limb held that deep
/// still shows over a third of its width, and reads as pressed against the wall, not sunk in it.
constexpr float kDeepestShare = 0.25F;
/// When a body has to be laid back again within so many steps of leaving the wall, the last lay-back was undone.
constexpr int kUndoneWithinSteps = 10;
/// Once this many lay-backs running have been undone, something holds the body where it is, and laying it wholly out
/// of the wall only shakes it: from then on it is moved no further than keeps it partly in sight.
constexpr int kUndoneWhenHeld = 3;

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

/// Whether the joint holds a point of one body on a point of the other, as the hinges of a ragdoll do.
bool Pins(const b2Joint& joint) {
  const b2JointType type = joint.GetType();
  return type == e_revoluteJoint || type == e_weldJoint || type == e_wheelJoint;
}

Body* BodyOf(b2Body& solver) {
  b2Fixture* fixture = solver.GetFixtureList();
  return fixture != nullptr ? Shape::Of(*fixture).body : nullptr;
}

/// The body with the moving bodies that pins tie to it, directly or through others: all the limbs of a ragdoll.
std::vector<Body*> LimbsOf(Body& body) {
  std::vector<Body*> limbs{&body};
  for (size_t i = 0; i < limbs.size(); ++i) {
    for (const b2JointEdge* edge = limbs[i]->solver->GetJointList(); edge != nullptr; edge = edge->next) {
      if (!Pins(*edge->joint) || edge->other->GetType() != b2_dynamicBody) continue;
      Body* other = BodyOf(*edge->other);
      if (other != nullptr && std::ranges::find(limbs, other) == limbs.end()) limbs.push_back(other);
    }
  }
  return limbs;
}

/// The shapes by which the wall lays the body back: those that it stops, or all solid ones when it stops none.
bool Counts(const Shape& shape, const Wall& wall, bool passes) { return passes ? IsSolid(shape) : Meets(shape, wall); }

/// How deep the deepest point of those shapes lies, by which it would lie against the wall's face. A shape reaches as
/// deep into an upright wall as its bounds do.
float DepthOf(const Body& body, const Wall& wall, bool passes) {
  float depth = 0;
  for (const Shape* shape : body.shapes) {
    if (Counts(*shape, wall, passes)) depth = std::max(depth, wall.DepthOf(shape->collider.Bounds()));
  }
  return depth;
}

/// Half the extent of those shapes, across the wall's face.
float HalfThicknessAgainst(const Body& body, const Wall& wall, bool passes) {
  float nearest = std::numeric_limits<float>::max();
  float farthest = std::numeric_limits<float>::lowest();
  for (const Shape* shape : body.shapes) {
    if (!Counts(*shape, wall, passes)) continue;
    const Rect bounds = shape->collider.Bounds();
    for (const Vec2 corner : {bounds.min, bounds.max}) {
      nearest = std::min(nearest, wall.DepthOf(corner));
      farthest = std::max(farthest, wall.DepthOf(corner));
    }
  }
  return std::max(0.0F, farthest - nearest) / 2;
}

using Holdings = Enclosure::Holdings;
/// How far each body has been laid back in this step, by any wall.
using Moves = std::unordered_map<const Body*, Vec2>;

/// A body that lies deeper in the wall than it may stay, and how far to lay it back.
struct TooDeep {
  Body* body;
  float move;
};

/// Finds the bodies that lie too deep in the wall, and notes how often each has had to be laid back.
std::vector<TooDeep> FindTooDeep(const Wall& wall, size_t side, float slack, const Moves& moved, const Holdings& before,
                                 Holdings& now) {
  std::vector<TooDeep> found;
  for (Body* body : Space::Get().Bodies()) {
    if (body->solver == nullptr || !body->component.IsDynamic()) continue;
    const auto went = moved.find(body);
    const float depth =
        wall.DepthOf(physics::FromBox(body->solver->GetWorldCenter()) + (went != moved.end() ? went->second : Vec2{}));
    const Holdings::key_type key{body->component.Id(), side};
    const auto known = before.find(key);
    if (depth <= 0) {
      if (known != before.end() && known->second.outside < kUndoneWithinSteps) {
        now[key] = {known->second.laidBack, known->second.outside + 1};
      }
      continue;
    }
    const bool passes = std::ranges::none_of(body->shapes, [&wall](const Shape* shape) { return Meets(*shape, wall); });
    const float deepest = std::min(slack, kDeepestShare * HalfThicknessAgainst(*body, wall, passes));
    // Without solid shapes, it is nothing that a wall could stop or hide.
    const bool solid =
        std::ranges::any_of(body->shapes, [&](const Shape* shape) { return Counts(*shape, wall, passes); });
    const bool tooDeep =
        solid && depth > deepest && (!passes || (Dot(body->stepMove, wall.inward) < 0 && !IsTethered(*body)));
    const int laidBack = (known != before.end() ? known->second.laidBack : 0) + (tooDeep ? 1 : 0);
    if (laidBack == 0) continue;
    now[key] = {laidBack};
    if (tooDeep) {
      found.push_back({body, laidBack > kUndoneWhenHeld ? depth - deepest : DepthOf(*body, wall, passes)});
    }
  }
  return found;
}

/// Limbs pinned together, laid back by one move so that their hinges stay whole.
struct Limbs {
  std::vector<Body*> bodies;
  float move = 0;
  /// The speed into the wall, at most, of those of them that lay too deep.
  float inward = 0;
};

/// Translates the objects of the bodies, but not one whose ancestor goes already, and takes their speed into the wall
/// away alike, so that they keep moving together.
void Move(const Limbs& limbs, const Wall& wall, Moves& moved) {
  const Vec2 offset = wall.inward * limbs.move;
  const auto goes = [&limbs](const Object& object) {
    return std::ranges::any_of(limbs.bodies, [&object](const Body* each) { return &each->object() == &object; });
  };
  for (Body* body : limbs.bodies) {
    Ref<Object> above = body->object().Parent();
    while (above && !goes(*above)) above = above->Parent();
    if (!above) body->object().Translate(offset);
    body->component.SetVelocity(body->component.Velocity() - wall.inward * limbs.inward);
    moved[body] += offset;
  }
}

/// Lays the bodies back with the limbs pinned to them, each set by as much as the deepest of them needs.
void LayBack(const std::vector<TooDeep>& bodies, const Wall& wall, Moves& moved) {
  std::vector<Limbs> sets;
  std::unordered_map<const Body*, size_t> setOf;
  for (const TooDeep& each : bodies) {
    if (each.move <= 0) continue;
    ++Space::Get().layBacks;
    if (!setOf.contains(each.body)) {
      sets.push_back({LimbsOf(*each.body)});
      for (const Body* limb : sets.back().bodies) setOf.try_emplace(limb, sets.size() - 1);
    }
    Limbs& limbs = sets[setOf.at(each.body)];
    limbs.move = std::max(limbs.move, each.move);
    limbs.inward = std::min(limbs.inward, Dot(each.body->component.Velocity(), wall.inward));
  }
  for (const Limbs& limbs : sets) Move(limbs, wall, moved);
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

// A body that the wall would stop is laid back once its centre lies deeper than the slack, or than a part of its own
// half-thickness, so that even a thin limb stays partly in sight. One that passes through may wait inside, as an item
// does in its hatch, but not be carried that deep by a step: it would be lost to sight. Either is laid against the
// wall's face, unless something holds it in the wall: then no further than to that depth.
void Enclosure::OnStep() {
  Space& space = Space::Get();
  if (!space.stepping) return;
  space.Flush();
  const auto walls = WallsOf(*this);
  const Holdings before = std::exchange(holdings_, {});
  Moves moved;
  for (size_t side = 0; side < walls.size(); ++side) {
    LayBack(FindTooDeep(walls[side], side, slack, moved, before, holdings_), walls[side], moved);
  }
}

}  // namespace engine
