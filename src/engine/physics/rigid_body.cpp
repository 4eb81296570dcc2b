/*
 * Keeps a rigid body's settings and velocity in plain fields and hands changes to the
 * `physics::Body` it owns, which points to a Box2D body while the object is simulated. Setters
 * write the field first and then have the body apply it, so the field holds the value with or
 * without a solver body. Forces and move requests are only noted for the next step, while impulses
 * act on the velocity at once. Whatever depends on the centre of mass goes through `Solver`, which
 * flushes the space first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

using physics::Bounded;
using physics::FromBox;
using physics::Space;

// Bounds the gathered force, the gathered torque and each angular impulse, so that repeated adding
// cannot run to infinity.
constexpr float kStrongestPush = 1e12F;

template <class T>
void Change(T& setting, T value, physics::Body& body) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return;
  }
  // Setting the same value again, even every frame, stops here and does not make the body apply
  // its settings anew.
  if (setting == value) return;
  setting = value;
  body.ApplySettings();
}

/// The solver's body with its pose and mass up to date, or none.
b2Body* Solver(const physics::Body& body) {
  if (body.solver != nullptr) Space::Get().Flush();
  return body.solver;
}

/// At time scale 0 no step comes that would use up or drop a force.
bool TakesForces(const physics::Body& body) {
  return body.solver != nullptr && body.component.IsDynamic() && TimeScale() > 0;
}

}  // namespace

void RigidBody::Describe(Class<RigidBody>& c) {
  c.Field("type", &RigidBody::type_)
      .Field("mass", &RigidBody::mass_)
      .Field("drag", &RigidBody::drag_)
      .Field("angularDrag", &RigidBody::angularDrag_)
      .Field("gravityScale", &RigidBody::gravityScale_)
      .Field("density", &RigidBody::density_)
      .Field("freezeX", &RigidBody::freezeX_)
      .Field("freezeY", &RigidBody::freezeY_)
      .Field("freezeRotation", &RigidBody::freezeRotation_)
      .Field("continuous", &RigidBody::continuous_)
      .Field("simulated", &RigidBody::simulated_)
      .Field("velocity", &RigidBody::velocity_)
      .Field("angularVelocity", &RigidBody::angularVelocity_)
      .Operation("SetKinematic", &RigidBody::SetKinematic)
      .Operation("SetSimulated", &RigidBody::SetSimulated)
      .Operation("AddForce", &RigidBody::AddForce)
      .Operation("AddImpulse", &RigidBody::AddImpulse);
}

RigidBody::RigidBody() : body_(std::make_unique<physics::Body>(*this)) {}
// Defined here because the header only declares `physics::Body`, and `std::unique_ptr` needs the
// complete type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetType(BodyType type) { Change(type_, type, *body_); }
void RigidBody::SetSimulated(bool simulated) { Change(simulated_, simulated, *body_); }
void RigidBody::SetMass(float mass) { Change(mass_, mass, *body_); }
void RigidBody::SetDrag(float drag) { Change(drag_, drag, *body_); }
void RigidBody::SetAngularDrag(float drag) { Change(angularDrag_, drag, *body_); }
void RigidBody::SetGravityScale(float scale) { Change(gravityScale_, scale, *body_); }
void RigidBody::SetContinuous(bool continuous) { Change(continuous_, continuous, *body_); }

void RigidBody::SetFreezes(bool x, bool y, bool rotation) {
  Change(freezeX_, x, *body_);
  Change(freezeY_, y, *body_);
  Change(freezeRotation_, rotation, *body_);
}

void RigidBody::SetVelocity(Vec2 velocity) {
  if (!velocity.IsFinite()) return;
  velocity_ = velocity;
  body_->ApplyVelocity();
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  body_->ApplyVelocity();
}

Vec2 RigidBody::VelocityAt(Vec2 worldPoint) const {
  // The spin adds a speed at right angles to the arm from the centre of mass. At 90 degrees a
  // second, a point 2 units to the right gains about (0, 3.14).
  return velocity_ + (worldPoint - CenterOfMass()).Perpendicular() * ToRadians(angularVelocity_);
}

Vec2 RigidBody::CenterOfMass() const {
  const b2Body* solver = Solver(*body_);
  // Without a solver body there is no mass centre to ask for, so the object's position stands in.
  return solver != nullptr ? FromBox(solver->GetWorldCenter()) : Position();
}

bool RigidBody::IsAwake() const { return body_->solver != nullptr && body_->solver->IsAwake(); }

void RigidBody::WakeUp() {
  if (body_->solver != nullptr) body_->solver->SetAwake(true);
}

void RigidBody::AddForce(Vec2 force) {
  // Only adds to the sum kept in the body; the solver is not touched here, so the velocity does
  // not change yet.
  if (force.IsFinite() && TakesForces(*body_)) body_->force = Bounded(body_->force + force, kStrongestPush);
}

void RigidBody::AddForceAt(Vec2 force, Vec2 worldPoint) {
  AddForce(force);
  // A force off the centre also turns the body: (0, 3) applied 2 units to the right of it gives a
  // torque of 6.
  AddTorque(Cross(worldPoint - CenterOfMass(), force));
}

void RigidBody::AddTorque(float torque) {
  if (!std::isfinite(torque) || !TakesForces(*body_)) return;
  body_->torque = Bounded(body_->torque + torque, -kStrongestPush, kStrongestPush);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  // With mass 2, an impulse of (6, 0) adds 3 to the speed along x. `SetVelocity` refuses a result
  // that is not finite.
  if (IsDynamic()) SetVelocity(velocity_ + impulse / mass_);
}

void RigidBody::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
  AddImpulse(impulse);
  AddAngularImpulse(Cross(worldPoint - CenterOfMass(), impulse));
}

void RigidBody::AddAngularImpulse(float impulse) {
  b2Body* solver = Solver(*body_);
  if (solver == nullptr || !std::isfinite(impulse)) return;
  // The solver knows the rotational inertia, so it works out the new spin, and `true` wakes the
  // body. Box2D itself ignores the call for bodies that are not dynamic.
  solver->ApplyAngularImpulse(Bounded(impulse, -kStrongestPush, kStrongestPush), true);
  // The result exists only in the solver so far and has to be read back before the velocity is
  // applied from this side.
  body_->ReadVelocity();
  body_->ApplyVelocity();
}

void RigidBody::MovePosition(Vec2 worldPosition) {
  // Replaces an earlier request rather than adding to it; without a solver body the request is
  // dropped.
  if (worldPosition.IsFinite() && body_->solver != nullptr) body_->wantedPosition = Bounded(worldPosition);
}

void RigidBody::MoveRotation(float worldDegrees) {
  if (std::isfinite(worldDegrees) && body_->solver != nullptr) body_->wantedAngle = worldDegrees;
}

std::vector<Ref<Collider>> RigidBody::Colliders() const {
  // Brings the list of shapes up to date before it is read; doomed colliders can still be in it
  // and are left out below.
  Space::Get().Flush();
  std::vector<Ref<Collider>> colliders;
  for (physics::Shape* shape : body_->shapes) {
    if (!shape->collider.IsDoomed()) colliders.emplace_back(&shape->collider);
  }
  return colliders;
}

void RigidBody::OnEnable() { body_->Enter(); }
void RigidBody::OnDisable() { body_->Leave(); }
void RigidBody::OnMoved() { body_->NoteMoved(); }
// Values written straight into the described fields bypass the setters, so the settings are
// applied here.
void RigidBody::OnFieldsChanged() { body_->ApplySettings(); }

}  // namespace engine
