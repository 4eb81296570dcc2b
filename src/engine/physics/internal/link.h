#pragma once

#include "engine/physics/internal/piece.h"
#include "engine/physics/joint.h"

namespace engine::physics {

/// What a `Joint` of any class asks for, in the engine's units.
struct JointPlan {
  enum class Kind { kHinge, kWheel, kFixed, kDistance };

  Kind kind = Kind::kFixed;
  bool useMotor = false;
  float motorSpeed = 0;
  float maxMotorTorque = 0;
  std::optional<AngleLimits> limits;
  float suspensionAngle = 0;
  /// Of the spring; 0 is rigid.
  float frequency = 0;
  float damping = 0;
  std::optional<float> distance;
  bool slack = false;
};

/// The solver's side of a `Joint`, and whatever the joint takes from its bodies' poses.
class Link {
 public:
  explicit Link(Joint& owner) : joint(owner) {}
  ~Link() { Leave(); }

  static Link& Of(const Joint& joint) { return *joint.link_; }
  /// None for the joints that hold frozen bodies.
  static Link* Of(b2Joint& solver) { return reinterpret_cast<Link*>(solver.GetUserData().pointer); }

  Joint& joint;
  /// None while the joint does nothing.
  b2Joint* solver = nullptr;
  bool inBacklog = false;

  // --- Taken from the poses on first use ---

  Vec2 ConnectedAnchor();
  float Distance();
  /// In degrees, as near to the middle of the limits as whole turns allow.
  float Angle();
  void ForgetAnchor();
  void ForgetDistance() { distance_.reset(); }
  void ForgetAll();

  void Enter();
  void Leave();
  void Connect(RigidBody* body);
  void CopyFrom(const Link& original);
  void NoteChanged();
  void Flush();
  /// Takes it out of the solver.
  void Drop();
  bool IsOverloaded() const;

 private:
  /// What the solver's joint cannot change once it is made.
  struct Frame {
    b2JointType type = e_unknownJoint;
    std::array<b2Body*, 2> bodies{};
    std::array<Vec2, 2> anchors;
    Vec2 axis;
    float referenceAngle = 0;
    float shortest = 0;
    float length = 0;
    float longest = 0;
    bool collideConnected = false;

    bool operator==(const Frame&) const = default;
  };
  /// How the two bodies were turned against each other, and which of them were mirrored then.
  struct Rest {
    float angle = 0;
    bool ownMirrored = false;
    bool otherMirrored = false;
  };

  JointPlan Plan() const;
  void NoticePartner();
  Pose OwnPose() const;
  Pose OtherPose() const;
  float RestAngle();
  std::optional<Frame> FrameFor(const JointPlan& plan);
  float ReferenceAngle(const Frame& frame, const JointPlan& plan);
  void Build(const Frame& frame);
  void Tune(const JointPlan& plan);

  bool entered_ = false;
  /// The id of the connected body. It outlasts the body, and so tells a lost partner from none at all.
  int partnerId_ = 0;
  std::optional<Vec2> connectedAnchor_;
  std::optional<float> distance_;
  std::optional<Rest> rest_;
  Frame frame_;
};

}  // namespace engine::physics
