/*
 * Keeps a Box2D joint in line with what an engine joint asks for. Changes put the link on the
 * space's backlog; when that is worked off, Flush takes a fresh plan and derives a frame from it,
 * which holds what Box2D fixes at creation. A differing frame means a new solver joint, while the
 * rest is tuned in place. Anchor, length and rest angle are measured from the poses on first use
 * and then kept, so that they do not drift with the motion, until a Forget method clears them.
 */
#include "engine/physics/internal/link.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/space.h"

namespace engine::physics {
namespace {

using Kind = JointPlan::Kind;

/// A shorter rod or rope has no direction to speak of, and is a pin instead.
constexpr float kShortestRod = 0.01F;
constexpr float kHighestFrequency = 1000;
constexpr float kStrongestMotor = 1e12F;

// Whole turns are counted from here: limits of 30 and 90 give 60, no limits give 0.
float MiddleOf(const std::optional<AngleLimits>& limits) { return limits ? (limits->lower + limits->upper) / 2 : 0; }

template <class SolverJoint>
void TuneMotor(SolverJoint& solver, const JointPlan& plan) {
  solver.EnableMotor(plan.useMotor);
  solver.SetMotorSpeed(ToRadians(Bounded(plan.motorSpeed, -kHuge)));
  solver.SetMaxMotorTorque(Bounded(plan.maxMotorTorque, 0, kStrongestMotor));
}

// The stiffness that Box2D wants depends on the masses of both bodies, so it goes stale when one
// of them changes. A frequency of 0 makes stiffness and damping 0.
template <class SolverJoint>
void TuneSpring(SolverJoint& solver, float frequency, float dampingRatio) {
  float stiffness = 0;
  float damping = 0;
  b2LinearStiffness(stiffness, damping, frequency, dampingRatio, solver.GetBodyA(), solver.GetBodyB());
  solver.SetStiffness(stiffness);
  solver.SetDamping(damping);
}

}  // namespace

JointPlan Link::Plan() const {
  JointPlan plan;
  joint.Plan(plan);
  // Box2D requires the lower limit to come first, so 90 and -30 turn into -30 and 90.
  if (plan.limits) {
    const float lower = Bounded(plan.limits->lower, -kHuge);
    const float upper = Bounded(plan.limits->upper, -kHuge);
    plan.limits = {std::min(lower, upper), std::max(lower, upper)};
  }
  // A negative frequency, or one that is not a number, becomes 0 and so means rigid.
  plan.frequency = Bounded(plan.frequency, 0, kHighestFrequency);
  plan.damping = Bounded(plan.damping, 0, kHighestFrequency);
  return plan;
}

Pose Link::OwnPose() const {
  const Ref<RigidBody> body = joint.Body();
  return (body ? body->object() : joint.object()).WorldPose();
}

// Without a partner this is the identity, whose inner coordinates are world coordinates.
Pose Link::OtherPose() const { return joint.connectedBody_ ? joint.connectedBody_->object().WorldPose() : Pose{}; }

// Drops what was measured against an earlier partner. When the body is gone, partnerId_ stays,
// which is how Flush recognises the loss.
void Link::NoticePartner() {
  if (!joint.connectedBody_ || joint.connectedBody_->Id() == partnerId_) return;
  partnerId_ = joint.connectedBody_->Id();
  ForgetAll();
}

Vec2 Link::ConnectedAnchor() {
  NoticePartner();
  if (joint.connectedAnchor_) return *joint.connectedAnchor_;
  // A distance joint holds on to the partner's origin by default; the others hold the point where
  // their own anchor lies at this moment.
  if (!connectedAnchor_) {
    connectedAnchor_ = Plan().kind == Kind::kDistance ? Vec2{} : OtherPose().ToInner(joint.WorldAnchor());
  }
  return *connectedAnchor_;
}

float Link::Distance() {
  if (const std::optional<float> given = Plan().distance) return Bounded(*given, 0);
  const Vec2 otherEnd = joint.WorldConnectedAnchor();
  if (!distance_) distance_ = Bounded(engine::Distance(joint.WorldAnchor(), otherEnd), 0);
  return *distance_;
}

float Link::RestAngle() {
  NoticePartner();
  const Pose own = OwnPose();
  const Pose other = OtherPose();
  if (!rest_) rest_ = {DeltaAngle(other.angle, own.angle), own.IsMirrored(), other.IsMirrored()};
  // When both bodies have been flipped since the measurement, their relative angle changes sign: a
  // rest of 30 becomes -30. A flip of just one leaves it alone.
  const bool mirrored = own.IsMirrored() != rest_->ownMirrored && other.IsMirrored() != rest_->otherMirrored;
  return mirrored ? -rest_->angle : rest_->angle;
}

// With limits of 0 and 300 the middle is 150, so a raw difference of -90 is reported as 270, which
// lies within them, and not as -90.
float Link::Angle() {
  const float middle = MiddleOf(Plan().limits);
  return middle + DeltaAngle(middle, OwnPose().angle - OtherPose().angle - RestAngle());
}

// The length was measured to this anchor and has to go with it.
void Link::ForgetAnchor() {
  connectedAnchor_.reset();
  distance_.reset();
}

void Link::ForgetAll() {
  ForgetAnchor();
  rest_.reset();
}

void Link::Enter() {
  entered_ = true;
  NoticePartner();
  NoteChanged();
}

void Link::Leave() {
  if (!entered_) return;
  entered_ = false;
  // A hinge keeps its rest angle, to which its limits refer.
  if (frame_.type == e_weldJoint) rest_.reset();
  ForgetAnchor();
  Drop();
  Space::Get().changedLinks.Remove(*this);
}

void Link::Connect(RigidBody* body) {
  const int id = body != nullptr ? body->Id() : 0;
  // Both tests are needed. After a partner is lost, the pointer is already null but the old id
  // remains, so connecting to null still goes through and ties the joint to the ground.
  if (id == partnerId_ && body == joint.connectedBody_) return;
  joint.connectedBody_ = body;
  partnerId_ = id;
  ForgetAll();
  NoteChanged();
}

void Link::CopyFrom(const Link& original) {
  // The copy of a joint that has lost its partner takes over the id, and so counts as having lost
  // it too.
  partnerId_ = joint.connectedBody_ ? joint.connectedBody_->Id() : original.partnerId_;
  // Only when both bodies were copied do they stand to each other as the originals do.
  if (partnerId_ == original.partnerId_) return;
  connectedAnchor_ = original.connectedAnchor_;
  distance_ = original.distance_;
  rest_ = original.rest_;
}

void Link::NoteChanged() {
  if (!entered_) return;
  Space& space = Space::Get();
  // Poses written after a step come from the solver itself and call for no update.
  if (!space.writingPoses) space.changedLinks.Add(*this);
}

void Link::Flush() {
  NoticePartner();
  if (partnerId_ != 0 && !joint.connectedBody_) return Drop();
  const JointPlan plan = Plan();
  const std::optional<Frame> frame = FrameFor(plan);
  // Drop leaves frame_ as it was, so a missing solver joint is tested separately below.
  if (!frame || *frame != frame_) Drop();
  if (frame) {
    if (solver == nullptr) Build(*frame);
    Tune(plan);
  }
  // It waits for its bodies, or is a spring that has to go slack at the right moment.
  if (!frame || (plan.slack && plan.frequency > 0)) NoteChanged();
}

std::optional<Link::Frame> Link::FrameFor(const JointPlan& plan) {
  const Space& space = Space::Get();
  const Body* own = space.BodyAbove(joint.object());
  b2Body* other = space.ground;
  if (joint.connectedBody_) {
    const Body* connected = space.BodyOn(joint.connectedBody_->object());
    other = connected != nullptr ? connected->solver : nullptr;
  }
  // Box2D cannot join a body to itself, which happens when both ends lie under the same Body.
  if (own == nullptr || own->solver == nullptr || other == nullptr || other == own->solver) return std::nullopt;

  const Pose place = own->PoseOf(joint.object());
  // Solver bodies have no scale, so it is worked into the anchors: 2 units out on a partner scaled
  // by 1.5 becomes 3.
  Frame frame{.bodies = {other, own->solver},
              .anchors = {Bounded(ConnectedAnchor() * OtherPose().scale), Bounded(place.ToOuter(joint.anchor_))},
              .collideConnected = joint.collideConnected_};
  const bool rigid = plan.frequency == 0;
  switch (plan.kind) {
    case Kind::kHinge:
    case Kind::kFixed:
      frame.type = plan.kind == Kind::kHinge ? e_revoluteJoint : e_weldJoint;
      frame.referenceAngle = ReferenceAngle(frame, plan);
      break;
    case Kind::kWheel:
      frame.type = rigid ? e_revoluteJoint : e_wheelJoint;
      // Box2D fixes a wheel's axis in its first body, which therefore has to be the joint's own.
      std::swap(frame.bodies[0], frame.bodies[1]);
      std::swap(frame.anchors[0], frame.anchors[1]);
      // Subtracting the position leaves a pure direction, turned and scaled with the object.
      frame.axis = (place.ToOuter(Vec2::FromAngle(plan.suspensionAngle)) - place.position).Normalized();
      if (frame.axis.IsZero() || !frame.axis.IsFinite()) frame.axis = kUp;
      break;
    case Kind::kDistance:
      frame.length = Distance();
      frame.type = rigid && frame.length < kShortestRod ? e_revoluteJoint : e_distanceJoint;
      // For a length of 3, a rod ranges from 3 to 3, a rope from 0 to 3, and a spring from 0 to
      // kHuge.
      frame.shortest = rigid && !plan.slack ? frame.length : 0;
      frame.longest = rigid ? frame.length : kHuge;
      break;
  }
  return frame;
}

float Link::ReferenceAngle(const Frame& frame, const JointPlan& plan) {
  // The solver counts whole turns, and would wind a limb back through each one that a teleport has added.
  const float rest = RestAngle();
  const float angle = ToDegrees(frame.bodies[1]->GetAngle() - frame.bodies[0]->GetAngle()) - rest;
  // With a rest of 20, no limits and solver angles 750 apart, two whole turns are added. The
  // reference is 740 and the joint reads 10.
  return ToRadians(rest + 360 * std::round((angle - MiddleOf(plan.limits)) / 360));
}

void Link::Build(const Frame& frame) {
  const auto create = [&](auto& definition) {
    definition.bodyA = frame.bodies[0];
    definition.bodyB = frame.bodies[1];
    definition.localAnchorA = ToBox(frame.anchors[0]);
    definition.localAnchorB = ToBox(frame.anchors[1]);
    definition.collideConnected = frame.collideConnected;
    // Link::Of finds its way back through this pointer, so the solver's joint must be gone before
    // the link is; Leave sees to that.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    solver = Space::Get().world.CreateJoint(&definition);
  };
  if (frame.type == e_revoluteJoint) {
    b2RevoluteJointDef pin;
    pin.referenceAngle = frame.referenceAngle;
    create(pin);
  } else if (frame.type == e_weldJoint) {
    b2WeldJointDef weld;
    weld.referenceAngle = frame.referenceAngle;
    create(weld);
  } else if (frame.type == e_wheelJoint) {
    b2WheelJointDef wheel;
    wheel.localAxisA = ToBox(frame.axis);
    create(wheel);
  } else {
    b2DistanceJointDef rod;
    rod.length = frame.length;
    rod.minLength = frame.shortest;
    rod.maxLength = frame.longest;
    create(rod);
  }
  frame_ = frame;
  // Box2D does not wake bodies for a new joint, and sleeping ones would ignore it.
  for (b2Body* body : frame.bodies) body->SetAwake(true);
}

void Link::Tune(const JointPlan& plan) {
  // The solver's type decides, not the plan's kind, since a rigid wheel and a very short rod are
  // revolute joints too. A weld has nothing to tune.
  if (frame_.type == e_revoluteJoint) {
    auto& pin = static_cast<b2RevoluteJoint&>(*solver);
    TuneMotor(pin, plan);
    pin.EnableLimit(plan.limits.has_value());
    if (plan.limits) pin.SetLimits(ToRadians(plan.limits->lower), ToRadians(plan.limits->upper));
  } else if (frame_.type == e_wheelJoint) {
    auto& wheel = static_cast<b2WheelJoint&>(*solver);
    TuneMotor(wheel, plan);
    TuneSpring(wheel, plan.frequency, plan.damping);
  } else if (frame_.type == e_distanceJoint) {
    // A slack spring of length 3 whose ends are 2 apart must not push. This depends on where the
    // bodies are now, hence the repeated flushes.
    const bool loose = plan.slack && b2Distance(solver->GetAnchorA(), solver->GetAnchorB()) < frame_.length;
    // With no stiffness at all, the solver would go on repeating the spring's last impulse.
    constexpr float kLimpFrequency = 0.001F;
    const bool limp = loose && plan.frequency > 0;
    TuneSpring(static_cast<b2DistanceJoint&>(*solver), limp ? kLimpFrequency : plan.frequency, plan.damping);
  }
}

void Link::Drop() {
  if (solver == nullptr) return;
  Space::Get().world.DestroyJoint(solver);
  solver = nullptr;
  // Two bodies that overlap already would otherwise not notice that they collide again.
  if (!frame_.collideConnected) Refilter(*frame_.bodies[1]);
}

bool Link::IsOverloaded() const {
  // Spares unbreakable joints the reaction sums, as this runs for every link in the solver after
  // each step.
  if (joint.breakForce_ >= Joint::kUnbreakable && joint.breakTorque_ >= Joint::kUnbreakable) return false;
  return joint.ReactionForce().Length() > joint.breakForce_ || std::abs(joint.ReactionTorque()) > joint.breakTorque_;
}

}  // namespace engine::physics
