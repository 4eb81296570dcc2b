/*
 * Builds the convex pieces that colliders are made of, and measures the gaps between them. The Add
 * functions place a shape by its pose and drop it if the result is too small or too far out, so
 * that the solver is not handed degenerate geometry. WriteTo and Of carry pieces into Box2D shapes
 * and back out of fixtures. Sweep finds a first contact by calling GapBetween again and again
 * along the way.
 */
#include "engine/physics/internal/piece.h"

#include <box2d/b2_distance.h>

#include "engine/polygon.h"

namespace engine::physics {
namespace {

constexpr float kSmallestLength = 1e-3F;
constexpr float kSmallestArea = 1e-6F;
constexpr float kRoundingGap = 1e-5F;

// Comparisons with a value that is not a number fail, so such points are rejected too.
bool IsInReach(Vec2 point) { return std::abs(point.x) < kHuge && std::abs(point.y) < kHuge; }

}  // namespace

Piece Piece::Of(const b2Fixture& fixture) {
  const b2Transform& transform = fixture.GetBody()->GetTransform();
  b2DistanceProxy corners;
  // The proxy gives the corners of circles, edges and polygons in one form.
  corners.Set(fixture.GetShape(), 0);
  Piece piece;
  piece.count = corners.m_count;
  for (size_t i = 0; i < piece.count; ++i) piece.points[i] = FromBox(b2Mul(transform, corners.m_vertices[i]));
  // For edges and polygons the radius is merely the solver's skin, which is left out.
  if (piece.count == 1) piece.radius = corners.m_radius;
  return piece;
}

b2Shape::Type Piece::ShapeType() const {
  if (count == 1) return b2Shape::e_circle;
  return count == 2 ? b2Shape::e_edge : b2Shape::e_polygon;
}

// The casts are unchecked: a shape of another type than ShapeType would be corrupted.
void Piece::WriteTo(b2Shape& shape) const {
  if (count == 1) {
    static_cast<b2CircleShape&>(shape).m_p = ToBox(points[0]);
    shape.m_radius = radius;
  } else if (count == 2) {
    static_cast<b2EdgeShape&>(shape).SetTwoSided(ToBox(points[0]), ToBox(points[1]));
  } else {
    // Filled in by hand, since b2PolygonShape::Set aborts on polygons that it finds too small.
    auto& polygon = static_cast<b2PolygonShape&>(shape);
    polygon.m_count = static_cast<int>(count);
    polygon.m_centroid = ToBox(Middle(Points()));
    for (size_t i = 0; i < count; ++i) {
      polygon.m_vertices[i] = ToBox(points[i]);
      // Box2D needs unit normals that point outwards: the bottom edge from (0, 0) to (1, 0) gets
      // (0, -1). The remainder joins the last corner to the first.
      polygon.m_normals[i] = ToBox((points[i] - points[(i + 1) % count]).Perpendicular().Normalized());
    }
  }
}

Rect Piece::Bounds() const {
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : Points()) bounds = bounds.Including(point);
  return {bounds.min - Vec2{radius, radius}, bounds.max + Vec2{radius, radius}};
}

Piece Piece::Moved(Vec2 offset) const {
  Piece moved = *this;
  // Unused points stay untouched, since operator== compares the whole array.
  for (size_t i = 0; i < count; ++i) moved.points[i] += offset;
  return moved;
}

void AddCircle(Vec2 center, float radius, std::vector<Piece>& pieces) {
  if (IsInReach(center) && radius >= kSmallestLength && radius < kHuge) pieces.push_back(Piece::Circle(center, radius));
}

void AddEdge(Vec2 from, Vec2 to, std::vector<Piece>& pieces) {
  if (IsInReach(from) && IsInReach(to) && Distance(from, to) >= kSmallestLength) pieces.push_back({{from, to}, 2});
}

void AddPolygon(const Pose& pose, std::span<const Vec2> convex, std::vector<Piece>& pieces) {
  Polygon corners(convex.size());
  std::ranges::transform(convex, corners.begin(), [&](Vec2 corner) { return pose.ToOuter(corner); });
  if (!std::ranges::all_of(corners, IsInReach)) return;
  // The hull comes after the pose, which may have mirrored the corners. Simplifying keeps them
  // within the fixed array.
  corners = Simplified(ConvexHull(std::move(corners)), Piece::kMostCorners);
  if (SignedArea(corners) < kSmallestArea) return;
  Piece& piece = pieces.emplace_back();
  piece.count = corners.size();
  std::ranges::copy(corners, piece.points.begin());
}

void AddBox(const Pose& pose, Vec2 size, std::vector<Piece>& pieces) {
  const Vec2 half = size / 2;
  AddPolygon(pose, std::array{-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}, pieces);
}

Gap GapBetween(const Piece& a, const Piece& b) {
  // Measured from a corner of `a`, to keep the precision far from the origin.
  const Vec2 origin = a.points[0];
  using Corners = std::array<b2Vec2, Piece::kMostCorners>;
  const auto describe = [origin](const Piece& piece, Corners& corners, b2DistanceProxy& proxy) {
    for (size_t i = 0; i < piece.count; ++i) corners[i] = ToBox(piece.points[i] - origin);
    proxy.Set(corners.data(), static_cast<int>(piece.count), 0);
  };
  // The proxies keep pointers to these arrays, which must outlive the b2Distance call.
  Corners cornersA;
  Corners cornersB;
  b2DistanceInput input;
  describe(a, cornersA, input.proxyA);
  describe(b, cornersB, input.proxyB);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  // Radii were left out above and come off here: circles of radius 1 and 2 with centres 5 apart
  // have a gap of 2.
  const float distance = output.distance - a.radius - b.radius;
  const Vec2 normal = FromBox(output.pointA - output.pointB).Normalized();
  return {distance > kRoundingGap ? distance : 0, origin + FromBox(output.pointB) + normal * b.radius, normal};
}

std::optional<Gap> Sweep(const Piece& moving, Vec2 direction, float distance, const Piece& target) {
  constexpr int kMostAdvances = 24;
  constexpr float kCloseEnough = 1e-3F;
  float travelled = 0;
  Vec2 normal = -direction;
  // Two convex shapes cannot meet before the gap between them has closed at its present rate.
  for (int i = 0; i < kMostAdvances && travelled <= distance; ++i) {
    const Gap gap = GapBetween(moving.Moved(direction * travelled), target);
    // The normal is from the round before, because it loses its meaning once the pieces touch.
    // Pieces that touch at the start report 0 travelled and the reversed direction.
    if (gap.distance < kCloseEnough) return Gap{travelled, gap.point, normal};
    normal = gap.normal;
    const float closing = -Dot(direction, normal);
    // Convex pieces that are not closing in now will not meet further along.
    if (closing <= 0) break;
    // Stops half the tolerance short: heading straight for a wall 5 away, it advances 4.9995, and
    // the next round counts as a hit.
    travelled += (gap.distance - kCloseEnough / 2) / closing;
  }
  return std::nullopt;
}

}  // namespace engine::physics
