/*
 * Holds the settings of the joint components and hands them to the solver's side through a Link
 * that each joint owns. Setters store a value and note the change on the link, and nothing here
 * builds a solver joint directly. Each kind's Plan copies its settings into a JointPlan, calling
 * its base's Plan first where that one has settings to add. Values that may be automatic, such as
 * the connected anchor and the distance, are read back from the link.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/link.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace engine {

using physics::JointPlan;

namespace {

// Setting the same value again notes no change. T is deduced from the setting alone, so a plain
// Vec2 or float can be given for an optional field. NaN never equals anything and would count as a
// change every time.
template <class T>
void Change(T& setting, std::type_identity_t<T> value, Joint& joint) {
  if (setting == value) return;
  setting = value;
  joint.OnFieldsChanged();
}

}  // namespace

void Joint::Describe(Class<Joint>& c) {
  c.Field("connectedBody", &Joint::connectedBody_)
      .Field("anchor", &Joint::anchor_)
      .Field("connectedAnchor", &Joint::connectedAnchor_)
      .Field("collideConnected", &Joint::collideConnected_)
      .Field("breakForce", &Joint::breakForce_)
      .Field("breakTorque", &Joint::breakTorque_);
}

Joint::Joint() : link_(std::make_unique<physics::Link>(*this)) {}
// Defined here because the header only declares Link, and the unique_ptr needs the whole type to
// delete it.
Joint::~Joint() = default;

Ref<RigidBody> Joint::Body() const { return GetInParents<RigidBody>(); }
Ref<RigidBody> Joint::ConnectedBody() const { return connectedBody_; }
// Goes through the link and not through Change, since connecting also renews whatever is
// automatic.
void Joint::SetConnectedBody(RigidBody* body) { link_->Connect(body); }

void Joint::SetAnchor(Vec2 localPoint) {
  if (!localPoint.IsFinite()) return;
  // Has to come before Change, after which the two would be equal. Setting the same anchor again
  // keeps the automatic connected anchor as it was.
  if (localPoint != anchor_) link_->ForgetAnchor();
  Change(anchor_, localPoint, *this);
}

Vec2 Joint::ConnectedAnchor() const { return link_->ConnectedAnchor(); }

void Joint::SetConnectedAnchor(Vec2 localPoint) {
  if (!localPoint.IsFinite()) return;
  // An unset anchor differs from any point, so the first explicit one always gets here.
  if (localPoint != connectedAnchor_) link_->ForgetAnchor();
  Change(connectedAnchor_, localPoint, *this);
}

// Does not use Change, so that calling it while the anchor is already automatic still has it taken
// anew.
void Joint::UseAutomaticConnectedAnchor() {
  connectedAnchor_.reset();
  link_->ForgetAnchor();
  link_->NoteChanged();
}

Vec2 Joint::WorldConnectedAnchor() const {
  // Without a connected body the anchor is already in world space.
  return connectedBody_ ? connectedBody_->object().ToWorld(ConnectedAnchor()) : ConnectedAnchor();
}

void Joint::SetCollideConnected(bool collide) { Change(collideConnected_, collide, *this); }

Vec2 Joint::ReactionForce() const {
  // Box2D keeps impulses and multiplies them by the inverse step time to give a force: with a step
  // of 0.02 s, an impulse of 3 would be a force of 150. Without a solver joint the answer is zero.
  return link_->solver != nullptr ? physics::FromBox(link_->solver->GetReactionForce(1 / kStepSeconds)) : Vec2{};
}

float Joint::ReactionTorque() const {
  return link_->solver != nullptr ? link_->solver->GetReactionTorque(1 / kStepSeconds) : 0;
}

void Joint::OnEnable() { link_->Enter(); }
void Joint::OnDisable() { link_->Leave(); }
void Joint::OnMoved() { link_->NoteChanged(); }
void Joint::OnFieldsChanged() { link_->NoteChanged(); }
void Joint::OnCloned(const Component& original) { link_->CopyFrom(*static_cast<const Joint&>(original).link_); }

void MotorJoint::Describe(Class<MotorJoint>& c) {
  c.Base<Joint>()
      .Field("useMotor", &MotorJoint::useMotor_)
      .Field("motorSpeed", &MotorJoint::motorSpeed_)
      .Field("maxMotorTorque", &MotorJoint::maxMotorTorque_)
      .Operation("SetUseMotor", &MotorJoint::SetUseMotor);
}

void MotorJoint::SetMotor(float speed, float maxTorque) {
  // Both numbers are checked before either is stored, so a refused call changes nothing and does
  // not switch the motor on.
  if (std::isnan(speed) || std::isnan(maxTorque)) return;
  Change(motorSpeed_, speed, *this);
  Change(maxMotorTorque_, maxTorque, *this);
  SetUseMotor(true);
}

void MotorJoint::SetUseMotor(bool use) { Change(useMotor_, use, *this); }

// Fills in the motor's part only; the kind is left to the derived joint.
void MotorJoint::Plan(JointPlan& plan) const {
  plan.useMotor = useMotor_;
  plan.motorSpeed = motorSpeed_;
  plan.maxMotorTorque = maxMotorTorque_;
}

void HingeJoint::Describe(Class<HingeJoint>& c) {
  c.Base<MotorJoint>()
      .Field("useLimits", &HingeJoint::useLimits_)
      .Field("lower", &HingeJoint::lower_)
      .Field("upper", &HingeJoint::upper_);
}

float HingeJoint::JointAngle() const { return link().Angle(); }

void HingeJoint::SetLimits(AngleLimits limits) {
  if (std::isnan(limits.lower) || std::isnan(limits.upper)) return;
  // Limits of (30, -10) are stored as -10 and 30. NaN is refused above because min and max cannot
  // put it in order.
  Change(lower_, std::min(limits.lower, limits.upper), *this);
  Change(upper_, std::max(limits.lower, limits.upper), *this);
}

void HingeJoint::SetUseLimits(bool use) { Change(useLimits_, use, *this); }

void HingeJoint::Plan(JointPlan& plan) const {
  MotorJoint::Plan(plan);
  plan.kind = JointPlan::Kind::kHinge;
  // The plan's limits stay unset unless they are in use, while the stored ones are kept for
  // switching on later.
  if (useLimits_) plan.limits = Limits();
}

void WheelJoint::Describe(Class<WheelJoint>& c) {
  c.Base<MotorJoint>()
      .Field("suspensionAngle", &WheelJoint::suspensionAngle_)
      .Field("frequency", &WheelJoint::frequency_)
      .Field("damping", &WheelJoint::damping_);
}

void WheelJoint::Plan(JointPlan& plan) const {
  MotorJoint::Plan(plan);
  plan.kind = JointPlan::Kind::kWheel;
  plan.suspensionAngle = suspensionAngle_;
  plan.frequency = frequency_;
  plan.damping = damping_;
}

void FixedJoint::Plan(JointPlan& plan) const { plan.kind = JointPlan::Kind::kFixed; }

void DistanceJoint::Describe(Class<DistanceJoint>& c) {
  c.Base<Joint>()
      .Field("distance", &DistanceJoint::distance_)
      .Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly_);
}

// Asks the link, because the field is empty while the distance is automatic.
float DistanceJoint::Distance() const { return link().Distance(); }

void DistanceJoint::SetDistance(float distance) {
  if (std::isfinite(distance)) Change(distance_, distance, *this);
}

// As with the automatic anchor, the link forgets its value even if the field was already empty, so
// each call measures afresh.
void DistanceJoint::UseAutomaticDistance() {
  distance_.reset();
  link().ForgetDistance();
  link().NoteChanged();
}

void DistanceJoint::SetMaxDistanceOnly(bool slack) { Change(maxDistanceOnly_, slack, *this); }

void DistanceJoint::Plan(JointPlan& plan) const {
  plan.kind = JointPlan::Kind::kDistance;
  // Passed on as an optional; empty means automatic.
  plan.distance = distance_;
  plan.slack = maxDistanceOnly_;
}

void SpringJoint::Describe(Class<SpringJoint>& c) {
  c.Base<DistanceJoint>().Field("frequency", &SpringJoint::frequency_).Field("damping", &SpringJoint::damping_);
}

void SpringJoint::SetFrequency(float hertz) { Change(frequency_, hertz, *this); }
void SpringJoint::SetDamping(float ratio) { Change(damping_, ratio, *this); }

void SpringJoint::Plan(JointPlan& plan) const {
  // The kind stays kDistance: a spring is a distance joint with frequency and damping added, and
  // so keeps the rope setting too.
  DistanceJoint::Plan(plan);
  plan.frequency = frequency_;
  plan.damping = damping_;
}

}  // namespace engine
