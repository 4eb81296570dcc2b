#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace physics {
class Link;
struct JointPlan;
}  // namespace physics

/// Ties the rigid body of its object (or of the nearest ancestor) to a connected body, or with none to the world.
/// When the connected body is gone, inactive or not simulated, the joint stays and does nothing. `SetEnabled` switches
/// it. Changes take effect with the next step, so a joint can be added and then set up in any order.
///
/// Fields: connectedBody, anchor, connectedAnchor (automatic when left out), collideConnected (false), breakForce,
/// breakTorque.
class Joint : public Component {
 public:
  static constexpr float kUnbreakable = 1e30F;

  static void Describe(Class<Joint>& c);
  ~Joint() override;

  Ref<RigidBody> Body() const;
  Ref<RigidBody> ConnectedBody() const;
  /// Whatever is automatic (connected anchor, distance, rest angle) is taken anew from the poses at the next step.
  void SetConnectedBody(RigidBody* body);

  /// In this object's own space, so it follows scale and mirroring.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 localPoint);
  /// In the connected object's own space, or in the world without one. Until it is set it is automatic: the point that
  /// lies under the anchor on connecting, enabling or re-anchoring. For distance and spring joints it is then (0, 0).
  Vec2 ConnectedAnchor() const;
  void SetConnectedAnchor(Vec2 localPoint);
  void UseAutomaticConnectedAnchor();
  Vec2 WorldAnchor() const { return object().ToWorld(anchor_); }
  Vec2 WorldConnectedAnchor() const;

  /// Whether the two bodies still collide with each other.
  void SetCollideConnected(bool collide);

  /// When holding takes more than this in a step, the object's components get `OnJointBreak` and the joint is removed.
  float BreakForce() const { return breakForce_; }
  void SetBreakForce(float force) { breakForce_ = std::min(kUnbreakable, force); }
  float BreakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque) { breakTorque_ = std::min(kUnbreakable, torque); }
  /// What holding took in the last step.
  Vec2 ReactionForce() const;
  float ReactionTorque() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnFieldsChanged() override;
  void OnCloned(const Component& original) override;

 protected:
  Joint();
  /// Says what kind of joint it is and how it is set.
  virtual void Plan(physics::JointPlan& plan) const = 0;
  physics::Link& link() const { return *link_; }

 private:
  friend class physics::Link;

  Ref<RigidBody> connectedBody_;
  Vec2 anchor_;
  std::optional<Vec2> connectedAnchor_;
  bool collideConnected_ = false;
  float breakForce_ = kUnbreakable;
  float breakTorque_ = kUnbreakable;
  std::unique_ptr<physics::Link> link_;
};

/// A joint whose turning can be driven. Fields: useMotor (false), motorSpeed, maxMotorTorque (10000).
class MotorJoint : public Joint {
 public:
  static void Describe(Class<MotorJoint>& c);

  /// Switches the motor on, in degrees a second, counter-clockwise on screen whether mirrored or not.
  void SetMotor(float speed) { SetMotor(speed, maxMotorTorque_); }
  void SetMotor(float speed, float maxTorque);
  void StopMotor() { SetUseMotor(false); }
  void SetUseMotor(bool use);
  bool UsesMotor() const { return useMotor_; }
  float MotorSpeed() const { return motorSpeed_; }
  float MaxMotorTorque() const { return maxMotorTorque_; }

 protected:
  void Plan(physics::JointPlan& plan) const override;

 private:
  bool useMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 10000;
};

/// In degrees. When they are the wrong way round they are swapped.
struct AngleLimits {
  float lower = 0;
  float upper = 0;
};

/// A pin that its body turns round.
///
/// The joint's angle is how far *this* body has turned against the connected one since they were connected,
/// counter-clockwise on screen; limits and the motor count the same way. Mirroring both bodies (through a common
/// ancestor's scale) mirrors the anchors and the rest pose, and so negates the angle, but leaves limits and motor as
/// they are: whoever mirrors a ragdoll sets each joint's limits to (-upper, -lower).
///
/// Fields: useLimits (false), lower, upper.
class HingeJoint final : public MotorJoint {
 public:
  static void Describe(Class<HingeJoint>& c);

  float JointAngle() const;
  AngleLimits Limits() const { return {lower_, upper_}; }
  /// Does not switch the limits on.
  void SetLimits(AngleLimits limits);
  bool UsesLimits() const { return useLimits_; }
  void SetUseLimits(bool use);

 private:
  void Plan(physics::JointPlan& plan) const override;

  bool useLimits_ = false;
  float lower_ = 0;
  float upper_ = 0;
};

/// Sits on the chassis, with the anchor at the hub and the wheel as connected body. The wheel turns freely and springs
/// along one axis. A negative motor speed turns it clockwise and so drives to the right.
/// Fields: suspensionAngle (90, in the chassis' own space), frequency (4; 0 is rigid), damping (0.7).
class WheelJoint final : public MotorJoint {
 public:
  static void Describe(Class<WheelJoint>& c);

 private:
  void Plan(physics::JointPlan& plan) const override;

  float suspensionAngle_ = 90;
  float frequency_ = 4;
  float damping_ = 0.7F;
};

/// Holds the two bodies as they stood when they were connected, or with the two anchors together when both are given.
class FixedJoint final : public Joint {
 private:
  void Plan(physics::JointPlan& plan) const override;
};

/// Keeps its two anchors a distance apart. Fields: distance (automatic when left out), maxDistanceOnly (false).
class DistanceJoint : public Joint {
 public:
  static void Describe(Class<DistanceJoint>& c);

  /// In world units; 0 is allowed. Until it is set it is automatic: as far as the anchors were apart on connecting.
  float Distance() const;
  void SetDistance(float distance);
  void UseAutomaticDistance();
  /// Makes it a rope, which may go slack.
  void SetMaxDistanceOnly(bool slack);

 protected:
  void Plan(physics::JointPlan& plan) const override;

 private:
  std::optional<float> distance_;
  bool maxDistanceOnly_ = false;
};

/// A distance joint that gives. With `maxDistanceOnly` it only pulls. Fields: frequency (1), damping (0).
class SpringJoint final : public DistanceJoint {
 public:
  static void Describe(Class<SpringJoint>& c);

  /// Swings a second; 0 is rigid.
  float Frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  /// 0 swings on, 1 settles without overshooting.
  float Damping() const { return damping_; }
  void SetDamping(float ratio);

 private:
  void Plan(physics::JointPlan& plan) const override;

  float frequency_ = 1;
  float damping_ = 0;
};

}  // namespace engine
