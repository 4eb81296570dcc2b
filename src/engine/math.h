#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The world is flat: x runs right, y up, and angles are degrees, counter-clockwise from +x.
namespace engine {

inline constexpr float kPi = 3.14159265358979F;
constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  /// The unit vector pointing at `degrees`.
  static Vec2 FromAngle(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  /// True when too short to have a direction (squared length below 1e-10).
  constexpr bool IsZero() const { return SquaredLength() < 1e-10F; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
  /// Length 1, or zero when `IsZero`.
  Vec2 Normalized() const { return IsZero() ? Vec2{} : *this / Length(); }
  /// Where it points, from -180 to 180.
  float Angle() const { return ToDegrees(std::atan2(y, x)); }
  Vec2 Rotated(float degrees) const {
    if (degrees == 0) return *this;
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }
  /// A quarter turn counter-clockwise.
  constexpr Vec2 Perpendicular() const { return {-y, x}; }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  /// Component by component.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr Vec2& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vec2&) const = default;
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
/// `direction` bounced off a surface with the unit `normal`.
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - normal * (2 * Dot(direction, normal)); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value < 0 ? -1.0F : 1.0F; }
/// Every `Lerp` clamps `t` to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
/// The shortest turn from `from` to `to`, from -180 to 180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }
/// The same direction, from 0 up to 360.
inline float WrapAngle(float degrees) { return degrees - 360 * std::floor(degrees / 360); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}
inline float MoveTowardsAngle(float from, float to, float step) {
  return MoveTowards(from, from + DeltaAngle(from, to), step);
}

/// Channels run from 0 to 1; white by default. In content: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// An upright rectangle. In content: [left, bottom, right, top].
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  /// The rectangle with any two opposite corners.
  static constexpr Rect Spanning(Vec2 a, Vec2 b) { return Rect{a, a}.Including(b); }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Rectangles that merely touch do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Where something stands: scaled (negative mirrors), then turned, then moved.
struct Pose {
  Vec2 position;
  float angle = 0;
  Vec2 scale{1, 1};

  bool IsMirrored() const { return scale.x * scale.y < 0; }
  /// A point of this pose's own space in the space outside it, and back.
  Vec2 ToOuter(Vec2 inner) const { return position + (inner * scale).Rotated(angle); }
  Vec2 ToInner(Vec2 outer) const { return Unscale((outer - position).Rotated(-angle)); }
  /// The same for whole poses. Mirroring reverses the inner angle; there is no shear.
  Pose ToOuter(const Pose& inner) const {
    return {ToOuter(inner.position), angle + (IsMirrored() ? -inner.angle : inner.angle), scale * inner.scale};
  }
  Pose ToInner(const Pose& outer) const {
    return {ToInner(outer.position), IsMirrored() ? angle - outer.angle : outer.angle - angle, Unscale(outer.scale)};
  }
  Vec2 Unscale(Vec2 v) const { return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y}; }
  bool operator==(const Pose&) const = default;
};

/// A value over time, straight between its keys and held beyond the first and the last.
/// In content: [[time, value], ...].
struct Curve {
  std::vector<Vec2> keys;  // x is the time, ascending

  float Evaluate(float time) const {
    if (keys.empty()) return 0;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (time < keys[i].x) return Lerp(keys[i - 1].y, keys[i].y, InverseLerp(keys[i - 1].x, keys[i].x, time));
    }
    return keys.back().y;
  }
  /// The time of the last key.
  float Duration() const { return keys.empty() ? 0 : keys.back().x; }
};

/// A set of the layers 0 to 31; every layer by default. In content: a list of layers, or "all".
struct LayerMask {
  static constexpr int kLayerCount = 32;
  uint32_t bits = ~0U;

  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (const int layer : layers) mask.bits |= 1U << layer;
    return mask;
  }
  constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
  constexpr LayerMask Without(int layer) const { return {bits & ~(1U << layer)}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
