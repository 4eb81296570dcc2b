#pragma once

#include <box2d/box2d.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine::physics {

/// Coordinates, masses and speeds are held below this, so that the solver's sums stay finite.
inline constexpr float kHuge = 1e6F;
/// Bodies at rest lie up to this far apart, for the solver gives polygons a skin.
inline constexpr float kTouchingGap = 2 * b2_polygonRadius;

inline b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }
/// `value` held between the two; `low` when it is not a number.
inline float Bounded(float value, float low, float high = kHuge) { return value > low ? std::min(value, high) : low; }
inline Vec2 Bounded(Vec2 v, float most = kHuge) { return {Bounded(v.x, -most, most), Bounded(v.y, -most, most)}; }

/// A convex shape that the solver can take: a circle (one point), an edge (two) or a counter-clockwise polygon.
struct Piece {
  static constexpr size_t kMostCorners = b2_maxPolygonVertices;

  std::array<Vec2, kMostCorners> points;
  size_t count = 0;
  float radius = 0;

  static Piece Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  /// The fixture's shape where it stands in the world.
  static Piece Of(const b2Fixture& fixture);

  std::span<const Vec2> Points() const { return {points.data(), count}; }
  b2Shape::Type ShapeType() const;
  /// Overwrites a shape of `ShapeType`.
  void WriteTo(b2Shape& shape) const;
  Rect Bounds() const;
  Piece Moved(Vec2 offset) const;

  bool operator==(const Piece&) const = default;
};

/// Each appends nothing when the shape is too small, too flat or too far out to be solved.
void AddCircle(Vec2 center, float radius, std::vector<Piece>& pieces);
void AddEdge(Vec2 from, Vec2 to, std::vector<Piece>& pieces);
void AddPolygon(const Pose& pose, std::span<const Vec2> convex, std::vector<Piece>& pieces);
void AddBox(const Pose& pose, Vec2 size, std::vector<Piece>& pieces);

/// What lies between two pieces.
struct Gap {
  /// 0 when they overlap.
  float distance = 0;
  /// The nearest point of the second piece, and the direction from there to the first; only when they are apart.
  Vec2 point;
  Vec2 normal;
};
Gap GapBetween(const Piece& a, const Piece& b);

/// Where `moving` first meets `target` on its way along the unit `direction`; the distance is how far it went.
std::optional<Gap> Sweep(const Piece& moving, Vec2 direction, float distance, const Piece& target);

}  // namespace engine::physics
