#pragma once

#include "engine/physics/internal/piece.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

class Shape;

/// The solver's side of a `RigidBody`.
class Body {
 public:
  explicit Body(RigidBody& owner) : component(owner) {}
  ~Body() { Leave(); }

  RigidBody& component;
  /// None unless the component is running and simulated.
  b2Body* solver = nullptr;
  std::vector<Shape*> shapes;
  bool inBacklog = false;

  /// What the next step has to do.
  Vec2 force;
  float torque = 0;
  std::optional<Vec2> wantedPosition;
  std::optional<float> wantedAngle;

  /// How far the last step moved and turned it; nothing after a teleport.
  Vec2 stepMove;
  float stepTurn = 0;

  Object& object() const { return component.object(); }
  /// The object's pose in this body's frame, which has a position and an angle but no scale.
  Pose PoseOf(const Object& below) const;
  /// True when something other than a step has moved the object, and the solver does not know yet.
  bool IsTeleported() const;
  /// How far the solver has moved it since the step began.
  Vec2 MoveSoFar() const { return FromBox(solver->GetPosition()) - startPosition_; }

  void Enter();
  void Leave();
  void NoteMoved();
  /// The solver lost or has to renew its mass, for a change of fixtures.
  void NoteMassChanged();
  /// Some fixture changed its shape in place.
  void NoteReshaped();
  /// Hands the component's fields to the solver.
  void ApplySettings();
  void ApplyVelocity();
  void ReadVelocity();
  void Flush();

  /// A continuous body only looks out for other moving ones when the step will take it `shortestSweep` or further.
  void BeforeStep(float shortestSweep);
  void AfterStep();
  void SkipStep();
  void WritePose();
  /// Starts afresh, at rest, where the object stands.
  void Restart();

 private:
  void NoteChanged();
  void CreateSolver();
  void DestroySolver();
  void Teleport();
  void SpreadMass();
  void RenewPin();
  void DropPin();
  void RecheckLinks(bool teleported);
  void MeetRequests();
  void HoldFrozenAxes();
  Vec2 FreeAxes() const { return {component.freezeX_ ? 0 : 1, component.freezeY_ ? 0 : 1}; }

  bool entered_ = false;
  bool massChanged_ = false;
  bool reshaped_ = false;
  bool writing_ = false;
  /// The object's world pose when it last agreed with the solver.
  Pose agreed_;
  Vec2 startPosition_;
  float startAngle_ = 0;
  /// Holds the frozen axes against the world, at this centre of mass.
  b2Joint* pin_ = nullptr;
  Vec2 pinnedAt_;
};

}  // namespace engine::physics
