#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace physics {
class Shape;
struct Piece;
}  // namespace physics

/// A shape in its object's own space, so that it follows the object's pose and scale, mirroring included. It belongs to
/// the rigid body on its object or on the nearest ancestor; without one it is static. It stands on its object's layer.
/// Moving, turning or scaling it every frame is cheap and keeps its contacts. Disabling or removing it ends them at
/// once.
///
/// A solid collider causes `OnContact...` callbacks when at least one of the two bodies is dynamic. A trigger stops
/// nothing and causes `OnTrigger...` callbacks, on both sides, with every kind of collider, provided that at least one
/// of the two has a rigid body of any type. Both go to the collider's object and to its body's object.
///
/// Fields: trigger (false), offset, friction (0.4), bounciness (0).
class Collider : public Component {
 public:
  static void Describe(Class<Collider>& c);
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// Two colliders rub with the geometric mean of their frictions, and bounce with the greater bounciness (0 to 1).
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The body it belongs to, or none.
  Ref<RigidBody> Body() const;

  // --- In world space, from the object's present pose; they work while it is disabled too ---

  Rect Bounds() const;
  bool Contains(Vec2 worldPoint) const;
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 worldPoint) const;
  /// Whether the two shapes touch or overlap now, whatever their layers.
  bool IsTouching(const Collider& other) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnFieldsChanged() override;

 protected:
  Collider();
  /// Appends the convex pieces of the shape, placed by `pose`, which includes the offset.
  virtual void AddPieces(const Pose& pose, std::vector<physics::Piece>& pieces) const = 0;

 private:
  friend class physics::Shape;

  bool trigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4F;
  float bounciness_ = 0;
  std::unique_ptr<physics::Shape> shape_;
};

/// Field: size ([1, 1]).
class BoxCollider final : public Collider {
 public:
  static void Describe(Class<BoxCollider>& c);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void AddPieces(const Pose& pose, std::vector<physics::Piece>& pieces) const override;

  Vec2 size_{1, 1};
};

/// Stays round: the greater of the two scales counts. Field: radius (0.5).
class CircleCollider final : public Collider {
 public:
  static void Describe(Class<CircleCollider>& c);
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void AddPieces(const Pose& pose, std::vector<physics::Piece>& pieces) const override;

  float radius_ = 0.5F;
};

/// A box whose two shorter sides are rounded off. Field: size ([0.5, 1]), the whole extent.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Class<CapsuleCollider>& c);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void AddPieces(const Pose& pose, std::vector<physics::Piece>& pieces) const override;

  Vec2 size_{0.5F, 1};
};

/// A filled outline, convex or not, in either winding; it must not cross itself. Field: points ([[x, y], ...]).
class PolygonCollider final : public Collider {
 public:
  static void Describe(Class<PolygonCollider>& c);
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 private:
  void AddPieces(const Pose& pose, std::vector<physics::Piece>& pieces) const override;

  std::vector<Vec2> points_;
  /// The outline that was last split into convex parts, and those parts.
  mutable std::vector<Vec2> splitPoints_;
  mutable std::vector<std::vector<Vec2>> convexParts_;
};

/// An open line, solid from both sides, for terrain. It has no inside and does not meet other edges. Field: points.
class EdgeCollider final : public Collider {
 public:
  static void Describe(Class<EdgeCollider>& c);
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 private:
  void AddPieces(const Pose& pose, std::vector<physics::Piece>& pieces) const override;

  std::vector<Vec2> points_;
};

}  // namespace engine
