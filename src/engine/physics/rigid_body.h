#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

enum class BodyType {
  /// Moved by gravity, forces, contacts and joints.
  kDynamic,
  /// Moved only by its velocity, by move requests and with its parent; nothing stops it.
  kKinematic,
  kStatic,
};
inline std::vector<std::string_view> EnumNames(BodyType) { return {"dynamic", "kinematic", "static"}; }

/// Puts its object under physics, shaped by the colliders on it and below it (down to the next rigid body).
///
/// The object's pose is the body's pose after the last step, with an angle from -180 to 180. Setting that pose, or an
/// ancestor's, teleports the body and keeps its velocity. When physics moves an ancestor, a dynamic body keeps its own
/// pose and any other rides along. Numbers that are not finite are ignored.
///
/// Fields: type ("dynamic"), mass (1), drag (0), angularDrag (0.05), gravityScale (1), density (1), freezeX, freezeY,
/// freezeRotation, continuous, simulated (true), velocity, angularVelocity.
class RigidBody final : public Component {
 public:
  static void Describe(Class<RigidBody>& c);
  RigidBody();
  ~RigidBody() override;

  BodyType Type() const { return type_; }
  /// Keeps the velocity, except that a static body has none.
  void SetType(BodyType type);
  bool IsDynamic() const { return type_ == BodyType::kDynamic; }
  bool IsKinematic() const { return type_ == BodyType::kKinematic; }
  void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::kKinematic : BodyType::kDynamic); }

  /// Switched off, the body, its colliders and its joints leave physics and queries, and the object follows its parent.
  bool IsSimulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  /// Independent of the colliders and of scale, which only decide how the mass is spread.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  /// Drag takes about that share of the speed away each second.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Only for buoyancy: the body floats in an area of greater density.
  float Density() const { return density_; }
  /// Keeps a fast body from passing through other dynamic bodies. Nothing passes through static colliders anyway.
  void SetContinuous(bool continuous);

  /// A frozen axis or rotation ignores forces, velocities and move requests, but not teleports.
  void SetFreezes(bool x, bool y, bool rotation);
  void SetFreezeRotation(bool frozen) { SetFreezes(freezeX_, freezeY_, frozen); }
  void SetFreezePosition(bool frozen) { SetFreezes(frozen, frozen, freezeRotation_); }
  void SetFreezeAll(bool frozen) { SetFreezes(frozen, frozen, frozen); }
  bool IsRotationFrozen() const { return freezeRotation_; }
  bool IsPositionFrozen() const { return freezeX_ && freezeY_; }

  // --- Motion, in world space: units and degrees (counter-clockwise) a second ---

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 VelocityAt(Vec2 worldPoint) const;
  Vec2 CenterOfMass() const;
  bool IsAwake() const;
  void WakeUp();

  /// Forces and torques on a dynamic body add up and act for the whole of the next step, so one call changes the
  /// velocity by force x 0.02 / mass. They are dropped while stepping is stopped.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  /// Impulses change a dynamic body's velocity at once, by impulse / mass.
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
  void AddAngularImpulse(float impulse);

  /// Requests that the next step meets through velocity, so that the body strikes what is in its way and its joints
  /// follow. The last request wins, and none of that velocity is left afterwards. Rotation goes the short way round.
  void MovePosition(Vec2 worldPosition);
  void MoveRotation(float worldDegrees);

  /// The running colliders that shape it.
  std::vector<Ref<Collider>> Colliders() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnFieldsChanged() override;

 private:
  friend class physics::Body;

  BodyType type_ = BodyType::kDynamic;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05F;
  float gravityScale_ = 1;
  float density_ = 1;
  bool freezeX_ = false;
  bool freezeY_ = false;
  bool freezeRotation_ = false;
  bool continuous_ = false;
  bool simulated_ = true;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  std::unique_ptr<physics::Body> body_;
};

}  // namespace engine
