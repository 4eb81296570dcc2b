#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

// Queries see every running collider where its object stands right now, also while stepping is stopped; doomed ones are
// left out. Each collider is reported once: casts nearest first, overlaps in the order of the colliders' creation.
namespace engine {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

/// Which colliders a query sees. A `LayerMask` converts to it; triggers count unless it is made by `Solid`.
struct QueryFilter {
  QueryFilter(LayerMask mask = {}) : layers(mask) {}
  static QueryFilter Solid(LayerMask mask = {}) {
    QueryFilter filter(mask);
    filter.triggers = false;
    return filter;
  }
  /// The same without the colliders on and below `tree`.
  QueryFilter Ignoring(const Object& tree) const {
    QueryFilter filter = *this;
    filter.ignored = &tree;
    return filter;
  }

  LayerMask layers;
  bool triggers = true;
  const Object* ignored = nullptr;
};

struct RayHit {
  Ref<Collider> collider;
  /// On the collider's surface, with the normal pointing out of it.
  Vec2 point;
  Vec2 normal;
  /// How far the ray, or the circle's centre, went.
  float distance = 0;
};

/// `direction` need not have length 1. A cast that starts inside a collider hits it at distance 0, at the origin, with
/// the normal against the direction. One without length or direction is a test of its origin.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance = kAnyDistance, QueryFilter filter = {});
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kAnyDistance, QueryFilter filter = {});
std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kAnyDistance,
                                 QueryFilter filter = {});
std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kAnyDistance,
                                  QueryFilter filter = {});
/// The first surface that the line enters; colliders that `from` lies in are passed. The cheapest cast: for particles.
std::optional<RayHit> FirstSurface(Vec2 from, Vec2 to, QueryFilter filter = QueryFilter::Solid());

/// What lies under a point, as under a finger.
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, QueryFilter filter = {});
/// `size` is the whole extent. Shapes that merely touch the box do not overlap it.
std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees = 0, QueryFilter filter = {});
/// The other colliders that touch or overlap this one.
std::vector<Ref<Collider>> OverlapColliderAll(const Collider& collider, QueryFilter filter = {});

/// The first of the above, or none.
Ref<Collider> OverlapPoint(Vec2 point, QueryFilter filter = {});
Ref<Collider> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
Ref<Collider> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, QueryFilter filter = {});

}  // namespace engine
