/*
 * Answers ray, circle and overlap queries from the shapes in the shared physics space. A query
 * bounds its numbers, flushes the space, gathers fixtures near the area or along the line, passes
 * them through `Seen` and reduces them to one entry per collider. Casts join two sources: an
 * overlap test at the origin gives the hits at distance 0, and a ray or swept circle gives the
 * rest. `FirstSurface` skips that first test and lets the ray shorten itself instead of sorting.
 * Nothing is kept here between calls.
 */
#include "engine/physics/queries.h"

#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"

namespace engine {
namespace {

using physics::Bounded;
using physics::FromBox;
using physics::Piece;
using physics::Shape;
using physics::Space;
using physics::ToBox;

/// Stands in for "any distance": far beyond every room, and short enough to keep hits precise.
constexpr float kLongestCast = 1e4F;
/// Taken off each side of a query's box, so that rounding does not make neighbours overlap.
constexpr float kBoxInset = 2e-3F;

/// The fixture's collider, when the filter lets it through.
Collider* Seen(b2Fixture& fixture, const QueryFilter& filter) {
  Collider& collider = Shape::Of(fixture).collider;
  // Layer, trigger setting, doom and ignored tree must all agree; a null `ignored` leaves no tree
  // out. The same collider can pass once for each of its fixtures, so callers have to remove
  // duplicates.
  const bool seen = filter.layers.Has(collider.object().Layer()) && (filter.triggers || !collider.IsTrigger()) &&
                    !collider.IsDoomed() && (filter.ignored == nullptr || !collider.object().IsWithin(*filter.ignored));
  return seen ? &collider : nullptr;
}

const Space& FlushedSpace() {
  Space& space = Space::Get();
  // Poses may have changed since the last step; without the flush a query would look at fixtures
  // where they stood before.
  space.Flush();
  return space;
}

std::vector<Ref<Collider>> Overlaps(std::span<const Piece> pieces, const QueryFilter& filter, float reach = 0) {
  const Space& space = FlushedSpace();
  std::vector<Collider*> found;
  for (const Piece& piece : pieces) {
    space.ForFixturesNear(piece.Bounds(), [&](b2Fixture& fixture) {
      Collider* collider = Seen(fixture, filter);
      // With a `reach` of 0 only pieces without a gap between them count. The box of
      // `piece.Bounds()` is just a coarse first choice, so the exact gap is still measured here.
      if (collider != nullptr && GapBetween(piece, Piece::Of(fixture)).distance <= reach) found.push_back(collider);
    });
  }
  // Sorting by id gives the promised order and also puts equal pointers side by side, which
  // `std::unique` needs to drop them.
  std::ranges::sort(found, {}, &Collider::Id);
  return {found.begin(), std::unique(found.begin(), found.end())};
}

/// Calls `onHit(hit, fraction)` for surfaces along the line; it returns the fraction of the line that still matters.
template <class OnHit>
void CastLine(Vec2 from, Vec2 to, const QueryFilter& filter, OnHit onHit) {
  struct Caster final : b2RayCastCallback {
    Caster(const QueryFilter& seen, OnHit& action, float whole) : filter(seen), onHit(action), length(whole) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      // Box2D takes -1 as "leave this fixture out and go on", 1 as "go on with the whole line" and
      // a fraction as "cut the line off there".
      constexpr float kPassBy = -1;
      Collider* collider = Seen(*fixture, filter);
      if (collider == nullptr) return kPassBy;
      return onHit(RayHit{collider, FromBox(point), FromBox(normal), fraction * length}, fraction);
    }
    const QueryFilter& filter;
    OnHit& onHit;
    float length;
  };
  if (!from.IsFinite() || !to.IsFinite()) return;
  from = Bounded(from);
  to = Bounded(to);
  // Box2D asserts that a ray has some length. The test is made on the bounded ends because those
  // are the ones the ray uses.
  if ((to - from).IsZero()) return;
  Caster caster(filter, onHit, Distance(from, to));
  FlushedSpace().world.RayCast(&caster, ToBox(from), ToBox(to));
}

/// A cast's direction and length, made safe.
struct Path {
  // A direction that is not finite or is zero leaves length 0, which turns the cast into a test of
  // its origin. An infinite distance becomes `kLongestCast`, so that the offset stays finite.
  // Direction (3, 4) with distance 10 gives (0.6, 0.8) and an offset of (6, 8).
  Path(Vec2 towards, float distance)
      : direction(towards.IsFinite() ? towards.Normalized() : Vec2{}),
        length(direction.IsZero() ? 0 : Bounded(distance, 0, kLongestCast)) {}

  Vec2 Offset() const { return direction * length; }

  // Has to stay declared before `length`, whose initializer reads it: members are initialized in
  // the order of declaration.
  Vec2 direction;
  float length;
};

std::vector<RayHit> HitsAtStart(Vec2 origin, float radius, const Path& path, const QueryFilter& filter) {
  std::vector<RayHit> hits;
  for (const Ref<Collider>& collider : OverlapCircleAll(origin, radius, filter)) {
    // A ray reports its own origin as the point; a circle reports the collider's closest point to
    // its centre.
    hits.push_back({collider, radius > 0 ? collider->ClosestPoint(origin) : origin, -path.direction, 0});
  }
  return hits;
}

/// Nearest first, each collider once.
std::vector<RayHit> Sorted(std::vector<RayHit> hits) {
  // Equal distances fall back to the id, which keeps the result independent of the order in which
  // Box2D found the fixtures.
  std::ranges::stable_sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
  std::vector<RayHit> firsts;
  for (const RayHit& hit : hits) {
    const auto isSame = [&](const RayHit& earlier) { return earlier.collider.get() == hit.collider.get(); };
    // The list is sorted by now, so the first entry of a collider is its nearest: A at 2, B at 3,
    // A at 5 becomes A at 2, B at 3.
    if (std::ranges::none_of(firsts, isSame)) firsts.push_back(hit);
  }
  return firsts;
}

std::optional<RayHit> First(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

Ref<Collider> First(const std::vector<Ref<Collider>>& colliders) {
  return colliders.empty() ? nullptr : colliders.front();
}

}  // namespace

std::optional<RayHit> FirstSurface(Vec2 from, Vec2 to, QueryFilter filter) {
  std::optional<RayHit> nearest;
  CastLine(from, to, filter, [&](const RayHit& hit, float fraction) {
    nearest = hit;
    // Cuts the line off at this hit, so that no later report can lie farther away and the last one
    // stored is the nearest. Reports at 0.6 and then 0.3 leave the one at 0.3.
    return fraction;
  });
  return nearest;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
  const Path path(direction, distance);
  // The ray passes colliders that contain its origin, so these are looked for first; as they are
  // at distance 0, nothing on the line can beat them.
  const std::optional<RayHit> inside = First(HitsAtStart(origin, 0, path, filter));
  return inside ? inside : FirstSurface(origin, origin + path.Offset(), filter);
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
  const Path path(direction, distance);
  std::vector<RayHit> hits = HitsAtStart(origin, 0, path, filter);
  CastLine(origin, origin + path.Offset(), filter, [&](const RayHit& hit, float /*fraction*/) {
    hits.push_back(hit);
    // Keeps the whole line in play, since every surface is wanted and not just the nearest.
    return 1.0F;
  });
  return Sorted(std::move(hits));
}

std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
  return First(CircleCastAll(origin, radius, direction, distance, filter));
}

std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
  const Path path(direction, distance);
  std::vector<RayHit> hits = HitsAtStart(origin, radius, path, filter);
  // These hits are all at distance 0, in id order and free of duplicates, so they need no sorting.
  if (path.length == 0 || !origin.IsFinite()) return hits;

  const Piece circle = Piece::Circle(Bounded(origin), Bounded(radius, 0));
  const Rect start = circle.Bounds();
  // The box round the circle at both ends of its way. Radius 1 from (0, 0) moved by (5, 0) covers
  // (-1, -1) to (6, 1).
  const Rect area = start.Including(start.min + path.Offset()).Including(start.max + path.Offset());
  FlushedSpace().ForFixturesNear(area, [&](b2Fixture& fixture) {
    Collider* collider = Seen(fixture, filter);
    if (collider == nullptr) return;
    // A collider that was already hit at the start may be swept again; its earlier entry sorts
    // first and `Sorted` drops this one.
    if (const auto hit = Sweep(circle, path.direction, path.length, Piece::Of(fixture))) {
      hits.push_back({collider, hit->point, hit->normal, hit->distance});
    }
  });
  return Sorted(std::move(hits));
}

std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, QueryFilter filter) {
  return OverlapCircleAll(point, 0, filter);
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
  if (!center.IsFinite()) return {};
  return Overlaps(std::array{Piece::Circle(Bounded(center), Bounded(radius, 0))}, filter);
}

std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, QueryFilter filter) {
  // An extent of 1 becomes 0.996. A negative extent counts like a positive one, and a tiny or zero
  // one is raised to `kBoxInset`, so the box never collapses.
  const auto inset = [](float extent) { return Bounded(std::abs(extent) - 2 * kBoxInset, kBoxInset); };
  std::vector<Piece> box;
  AddBox({center, degrees}, {inset(size.x), inset(size.y)}, box);
  return Overlaps(box, filter);
}

std::vector<Ref<Collider>> OverlapColliderAll(const Collider& collider, QueryFilter filter) {
  // The reach lets colliders count that rest against each other with a small gap. The search can
  // find the collider itself too, hence the removal below.
  std::vector<Ref<Collider>> found = Overlaps(Shape::Of(collider).WorldPieces(), filter, physics::kTouchingGap);
  std::erase_if(found, [&](const Ref<Collider>& each) { return each.get() == &collider; });
  return found;
}

Ref<Collider> OverlapPoint(Vec2 point, QueryFilter filter) { return First(OverlapPointAll(point, filter)); }

Ref<Collider> OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
  return First(OverlapCircleAll(center, radius, filter));
}

Ref<Collider> OverlapBox(Vec2 center, Vec2 size, float degrees, QueryFilter filter) {
  return First(OverlapBoxAll(center, size, degrees, filter));
}

}  // namespace engine
