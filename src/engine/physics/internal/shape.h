#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/internal/piece.h"

namespace engine::physics {

class Body;

/// The solver's side of a `Collider`: a fixture for each convex piece, on its body or on a static one of its own.
class Shape {
 public:
  explicit Shape(Collider& owner) : collider(owner) {}
  ~Shape() { Leave(); }

  static Shape& Of(const Collider& collider) { return *collider.shape_; }
  static Shape& Of(b2Fixture& fixture) { return *reinterpret_cast<Shape*>(fixture.GetUserData().pointer); }

  Collider& collider;
  /// As of the last flush. A static collider has a solver's body but no `Body`.
  Body* body = nullptr;
  b2Body* solver = nullptr;
  std::vector<b2Fixture*> fixtures;
  bool inBacklog = false;
  /// The number of `Touches` that it takes part in.
  int touchCount = 0;

  Object& object() const { return collider.object(); }
  /// In the frame of the solver's body.
  const std::vector<Piece>& Pieces() const { return pieces_; }
  /// From the object's present pose, running or not.
  std::vector<Piece> WorldPieces() const { return PiecesAt(object().WorldPose()); }

  bool Ignores(const Shape& other) const;
  void SetIgnored(Shape& other, bool ignore);

  void Enter();
  void Leave();
  void NoteChanged();
  /// One of the collider's own fields changed.
  void NoteEdited();
  void Flush();
  /// Takes its fixtures out of the solver.
  void Detach();

 private:
  std::vector<Piece> PiecesAt(Pose pose) const;
  void Attach(Body* newBody);
  void FollowObject();
  void Reshape(const Pose& pose);
  void ReplaceFixtures();
  void ApplyMaterial();
  void ListAsTrigger(bool trigger);

  bool entered_ = false;
  bool edited_ = false;
  bool listedAsTrigger_ = false;
  int layer_ = 0;
  /// The pose that the pieces were made for.
  Pose pose_;
  std::vector<Piece> pieces_;
  /// The ids of older colliders only, so that a long-lived one does not collect every shot that it has let pass.
  std::vector<int> ignored_;
};

}  // namespace engine::physics
