/*
 * Describes each collider as simple pieces and answers questions about bounds, containment and
 * contact by going through them. The subclasses' `AddPieces` place their own outline in a given
 * pose, while the base class measures the shape's world pieces with `GapBetween`. Setters pass
 * through `Change`, which leads by way of `OnFieldsChanged` to the shape's `NoteEdited`; enabling,
 * disabling and moving are passed on to the shape too.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/shape.h"
#include "engine/polygon.h"
#include "engine/scene/describe.h"

namespace engine {

using physics::Piece;

namespace {

// Setting an equal value does nothing, so repeating a setter does not mark the shape as edited.
// The new value is stored before the notice, so whatever reacts to it reads the new one.
template <class T>
void Change(T& setting, T value, Collider& collider) {
  if (setting == value) return;
  setting = std::move(value);
  collider.OnFieldsChanged();
}

}  // namespace

void Collider::Describe(Class<Collider>& c) {
  c.Field("trigger", &Collider::trigger_)
      .Field("offset", &Collider::offset_)
      .Field("friction", &Collider::friction_)
      .Field("bounciness", &Collider::bounciness_)
      .Operation("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() : shape_(std::make_unique<physics::Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) { Change(trigger_, trigger, *this); }
void Collider::SetOffset(Vec2 offset) { Change(offset_, offset, *this); }
void Collider::SetFriction(float friction) { Change(friction_, friction, *this); }
void Collider::SetBounciness(float bounciness) { Change(bounciness_, bounciness, *this); }

Ref<RigidBody> Collider::Body() const {
  // The shape's own record is used only outside the backlog and while its component is not
  // removed; otherwise the parents are searched.
  const physics::Body* known = shape_->inBacklog ? nullptr : shape_->body;
  if (known != nullptr && !known->component.IsRemoved()) return &known->component;
  return GetInParents<RigidBody>();
}

Rect Collider::Bounds() const {
  const std::vector<Piece> pieces = shape_->WorldPieces();
  // Starts from the first piece, as a default `Rect` would stretch the result to the world's
  // origin. With no pieces it is a single point at the offset.
  Rect bounds = pieces.empty() ? Rect::Around(object().ToWorld(offset_), {}) : pieces.front().Bounds();
  for (const Piece& piece : pieces) {
    const Rect own = piece.Bounds();
    bounds = bounds.Including(own.min).Including(own.max);
  }
  return bounds;
}

// Tests the point as a circle of radius 0, which must have no gap to some piece.
bool Collider::Contains(Vec2 worldPoint) const {
  return worldPoint.IsFinite() && std::ranges::any_of(shape_->WorldPieces(), [&](const Piece& piece) {
           return GapBetween(Piece::Circle(physics::Bounded(worldPoint), 0), piece).distance == 0;
         });
}

Vec2 Collider::ClosestPoint(Vec2 worldPoint) const {
  // With no pieces, the infinite distance stays and the offset's world position is the answer.
  physics::Gap nearest{std::numeric_limits<float>::infinity(), object().ToWorld(offset_)};
  for (const Piece& piece : shape_->WorldPieces()) {
    const physics::Gap gap = GapBetween(Piece::Circle(physics::Bounded(worldPoint), 0), piece);
    if (gap.distance < nearest.distance) nearest = gap;
  }
  return nearest.distance == 0 ? worldPoint : nearest.point;
}

// A gap of up to `kTouchingGap` still counts, and one such pair of pieces is enough. A collider
// without pieces touches nothing.
bool Collider::IsTouching(const Collider& other) const {
  const std::vector<Piece> others = other.shape_->WorldPieces();
  for (const Piece& piece : shape_->WorldPieces()) {
    for (const Piece& otherPiece : others) {
      if (GapBetween(piece, otherPiece).distance <= physics::kTouchingGap) return true;
    }
  }
  return false;
}

void Collider::OnEnable() { shape_->Enter(); }
void Collider::OnDisable() { shape_->Leave(); }
void Collider::OnMoved() { shape_->NoteChanged(); }
void Collider::OnFieldsChanged() { shape_->NoteEdited(); }

void BoxCollider::Describe(Class<BoxCollider>& c) { c.Base<Collider>().Field("size", &BoxCollider::size_); }
void BoxCollider::SetSize(Vec2 size) { Change(size_, size, *this); }
void BoxCollider::AddPieces(const Pose& pose, std::vector<Piece>& pieces) const { AddBox(pose, size_, pieces); }

void CircleCollider::Describe(Class<CircleCollider>& c) {
  c.Base<Collider>().Field("radius", &CircleCollider::radius_);
}
void CircleCollider::SetRadius(float radius) { Change(radius_, radius, *this); }

void CircleCollider::AddPieces(const Pose& pose, std::vector<Piece>& pieces) const {
  // A circle stays round under uneven scale by taking the larger side: radius 1 at scale (2, -3)
  // becomes 3.
  AddCircle(pose.position, radius_ * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)), pieces);
}

void CapsuleCollider::Describe(Class<CapsuleCollider>& c) { c.Base<Collider>().Field("size", &CapsuleCollider::size_); }
void CapsuleCollider::SetSize(Vec2 size) { Change(size_, size, *this); }

void CapsuleCollider::AddPieces(const Pose& pose, std::vector<Piece>& pieces) const {
  const float width = std::abs(size_.x * pose.scale.x);
  const float height = std::abs(size_.y * pose.scale.y);
  // The shorter side is the thickness: a 2 by 6 capsule gets radius 1 and a straight part of 4,
  // its end circles 2 either side of the centre.
  const float radius = std::min(width, height) / 2;
  const float straight = std::abs(width - height);
  // The scale is left at 1, since width and height already include it.
  const Pose lengthwise{pose.position, width > height ? pose.angle : pose.angle + 90};
  AddCircle(lengthwise.ToOuter(Vec2{straight / 2, 0}), radius, pieces);
  // With equal sides both ends coincide, so one circle is the whole capsule.
  if (straight == 0) return;
  AddCircle(lengthwise.ToOuter(Vec2{-straight / 2, 0}), radius, pieces);
  // Thinner by the solver's skin, so that the middle does not stand proud of the ends.
  AddBox(lengthwise, {straight, std::max(radius, 2 * (radius - b2_polygonRadius))}, pieces);
}

void PolygonCollider::Describe(Class<PolygonCollider>& c) {
  c.Base<Collider>().Field("points", &PolygonCollider::points_);
}
void PolygonCollider::SetPoints(std::vector<Vec2> points) { Change(points_, std::move(points), *this); }

void PolygonCollider::AddPieces(const Pose& pose, std::vector<Piece>& pieces) const {
  // Splitting depends on the points alone, so the convex parts are kept until these change, and a
  // move merely places them anew.
  if (splitPoints_ != points_) {
    splitPoints_ = points_;
    convexParts_ = ConvexParts(points_, Piece::kMostCorners);
  }
  for (const Polygon& part : convexParts_) AddPolygon(pose, part, pieces);
}

void EdgeCollider::Describe(Class<EdgeCollider>& c) { c.Base<Collider>().Field("points", &EdgeCollider::points_); }
void EdgeCollider::SetPoints(std::vector<Vec2> points) { Change(points_, std::move(points), *this); }

void EdgeCollider::AddPieces(const Pose& pose, std::vector<Piece>& pieces) const {
  // The chain stays open: three points make two edges, and fewer than two make none.
  for (size_t i = 1; i < points_.size(); ++i) AddEdge(pose.ToOuter(points_[i - 1]), pose.ToOuter(points_[i]), pieces);
}

}  // namespace engine
