/*
 * Keeps one solver body in agreement with its component and object, in both directions. Settings
 * and velocities go to the solver directly, whereas changes of pose, shape and mass are only
 * noted, and `Flush` carries them out together. Around a step, `BeforeStep` turns requests and
 * forces into solver motion, and `AfterStep` reads the result back and writes it to the object.
 * `agreed_` holds the pose on which both sides last agreed, so any difference from it means that
 * something else moved the object.
 */
#include "engine/physics/internal/body.h"

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/simulation.h"
#include "engine/polygon.h"

namespace engine::physics {
namespace {

// `BeforeStep` divides by the mass, so zero must never get through.
constexpr float kLightestMass = 1e-4F;
/// A little less than the solver allows in one step.
constexpr float kLongestMove = 0.95F * b2_maxTranslation;
constexpr float kWidestTurn = 0.95F * b2_maxRotation;

b2BodyType SolverType(BodyType type) {
  if (type == BodyType::kDynamic) return b2_dynamicBody;
  return type == BodyType::kKinematic ? b2_kinematicBody : b2_staticBody;
}

/// Sums up how an area is spread round the origin, in doubles because the origin may be far away.
class Spread {
 public:
  // A single point is a disc; anything else is cut into a fan of triangles from its first corner,
  // so two points add nothing. A triangle's own inertia per unit mass is the sum of its corners'
  // squared distances from the middle, over 12. For a unit box round the origin, each half has
  // 1/9, plus 1/18 for its distance, which gives 1/6 in all.
  void Add(const Piece& piece) {
    if (piece.count == 1) Add(kPi * piece.radius * piece.radius, piece.points[0], piece.radius * piece.radius / 2);
    for (size_t i = 2; i < piece.count; ++i) {
      const std::array corners{piece.points[0], piece.points[i - 1], piece.points[i]};
      const Vec2 middle = Middle(corners);
      float squares = 0;
      for (const Vec2 corner : corners) squares += (corner - middle).SquaredLength();
      Add(SignedArea(corners), middle, squares / 12);
    }
  }
  bool IsEmpty() const { return area_ <= 0; }
  Vec2 Center() const { return IsEmpty() ? Vec2{} : Vec2{x_ / area_, y_ / area_}; }
  /// The moment of inertia of a unit mass round `Center`.
  float Inertia() const {
    // The sums are taken round the origin, so the centre's squared distance comes off again.
    return IsEmpty() ? 1 : static_cast<float>(squares_ / area_ - (x_ * x_ + y_ * y_) / (area_ * area_));
  }

 private:
  void Add(double area, Vec2 center, double ownInertia) {
    area_ += area;
    x_ += area * center.x;
    y_ += area * center.y;
    squares_ += area * (ownInertia + double{center.x} * center.x + double{center.y} * center.y);
  }

  double area_ = 0;
  double x_ = 0;
  double y_ = 0;
  double squares_ = 0;
};

Spread SpreadOf(const std::vector<Shape*>& shapes, bool triggers) {
  Spread spread;
  for (const Shape* shape : shapes) {
    if (shape->collider.IsTrigger() != triggers) continue;
    for (const Piece& piece : shape->Pieces()) spread.Add(piece);
  }
  return spread;
}

/// A body came or went, so these may belong to another now.
void RecheckTree(const Object& top) {
  for (const auto& collider : top.GetAllInTree<Collider>()) Shape::Of(*collider).NoteChanged();
  for (const auto& joint : top.GetAllInTree<Joint>()) Link::Of(*joint).NoteChanged();
}

}  // namespace

// Climbs to the body's object, which contributes its scale but neither position nor angle. `below`
// must be that object or lie beneath it, or the climb runs out of parents.
Pose Body::PoseOf(const Object& below) const {
  // Built from local poses, so that it stays exactly the same while the body moves.
  if (&below == &object()) return {.scale = below.WorldScale()};
  return PoseOf(*below.Parent()).ToOuter(below.LocalPose());
}

// Exact comparison works because `agreed_` is copied from the object's own world pose. Scale is
// left out; `Flush` compares it separately.
bool Body::IsTeleported() const {
  const Pose& pose = object().WorldPose();
  return pose.position != agreed_.position || pose.angle != agreed_.angle;
}

void Body::Enter() {
  entered_ = true;
  Space::Get().Add(*this);
  // A simulated body has its tree rechecked by `CreateSolver`.
  if (!component.simulated_) RecheckTree(object());
  ApplySettings();
}

void Body::Leave() {
  if (!entered_) return;
  if (solver != nullptr) {
    DestroySolver();
  } else if (object().IsActive() && !object().IsDoomed()) {
    RecheckTree(object());
  }
  entered_ = false;
  Space::Get().Remove(*this);
}

void Body::CreateSolver() {
  // Otherwise the next `Flush` would take the new body for a teleported one.
  agreed_ = object().WorldPose();
  b2BodyDef definition;
  definition.type = SolverType(component.type_);
  definition.position = ToBox(Bounded(agreed_.position));
  definition.angle = ToRadians(DeltaAngle(0, agreed_.angle));
  solver = Space::Get().world.CreateBody(&definition);
  RecheckTree(object());
}

void Body::DestroySolver() {
  // Goes through a copy, since detaching may change the list.
  for (Shape* shape : std::vector(shapes)) {
    shape->Detach();
    shape->NoteChanged();
  }
  // Must come before the loop: the pin is in the joint list too, but has no link to look up.
  DropPin();
  // Destroying a body destroys its joints as well, so the links have to let go of theirs first.
  while (b2JointEdge* edge = solver->GetJointList()) {
    Link& link = *Link::Of(*edge->joint);
    link.Drop();
    link.NoteChanged();
  }
  Space::Get().world.DestroyBody(solver);
  solver = nullptr;
  wantedPosition.reset();
  wantedAngle.reset();
  SkipStep();
}

void Body::NoteChanged() {
  if (entered_) Space::Get().changedBodies.Add(*this);
}

void Body::NoteMoved() {
  // Ignores the move that `WritePose` itself makes.
  if (writing_ || solver == nullptr) return;
  Space& space = Space::Get();
  if (!space.writingPoses || !component.IsDynamic()) {
    NoteChanged();
  } else {
    space.displacedBodies.Add(*this);
  }
}

void Body::NoteMassChanged() {
  massChanged_ = true;
  NoteChanged();
}

void Body::NoteReshaped() {
  reshaped_ = true;
  NoteChanged();
}

void Body::ApplySettings() {
  // The bounded values are written back even when the body has not entered, so the component never
  // keeps one out of range.
  component.mass_ = Bounded(component.mass_, kLightestMass);
  component.density_ = Bounded(component.density_, kLightestMass);
  component.drag_ = Bounded(component.drag_, 0);
  component.angularDrag_ = Bounded(component.angularDrag_, 0);
  component.gravityScale_ = Bounded(component.gravityScale_, -kHuge);
  if (!entered_) return;
  if (!component.simulated_) {
    if (solver != nullptr) DestroySolver();
    return;
  }
  if (solver == nullptr) CreateSolver();

  solver->SetType(SolverType(component.type_));
  solver->SetFixedRotation(component.freezeRotation_);
  solver->SetLinearDamping(component.drag_);
  solver->SetAngularDamping(component.angularDrag_);
  solver->SetGravityScale(component.freezeY_ ? 0 : component.gravityScale_);
  solver->SetAwake(true);
  ApplyVelocity();
  // Changing the type or the fixed rotation makes the solver work out the mass from its fixtures,
  // so ours has to be set again.
  NoteMassChanged();
}

void Body::ApplyVelocity() {
  const bool still = component.type_ == BodyType::kStatic;
  component.velocity_ = still ? Vec2{} : Bounded(component.velocity_) * FreeAxes();
  component.angularVelocity_ = still || component.freezeRotation_ ? 0 : Bounded(component.angularVelocity_, -kHuge);
  if (solver == nullptr) return;
  solver->SetLinearVelocity(ToBox(component.velocity_));
  solver->SetAngularVelocity(ToRadians(component.angularVelocity_));
}

void Body::ReadVelocity() {
  component.velocity_ = FromBox(solver->GetLinearVelocity());
  component.angularVelocity_ = ToDegrees(solver->GetAngularVelocity());
}

// The order matters: the pose and the mass settle where the centre of mass lies, and the pin is
// fixed there. `agreed_` is renewed last because the check of the scale still needs the old one.
void Body::Flush() {
  if (solver == nullptr) return;
  const bool teleported = IsTeleported();
  if (teleported) {
    Teleport();
  } else if (reshaped_) {
    solver->SetTransform(solver->GetPosition(), solver->GetAngle());  // Renews the fixtures' bounds.
  }
  if (teleported || reshaped_) WakeWithNeighbours(*solver);
  if (massChanged_) SpreadMass();
  if (teleported || massChanged_) RenewPin();
  if (teleported || massChanged_ || agreed_.scale != object().WorldScale()) RecheckLinks(teleported);
  agreed_ = object().WorldPose();
  massChanged_ = reshaped_ = false;
}

void Body::Teleport() {
  // Turns the short way from the solver's angle, which may count whole turns: from 370 to an
  // object's 20 degrees it adds 10 and reaches 380. Joints measure by that running angle, and
  // would see a jump of a full turn otherwise.
  const float turn = DeltaAngle(ToDegrees(solver->GetAngle()), object().Angle());
  solver->SetTransform(ToBox(Bounded(object().Position())), solver->GetAngle() + ToRadians(turn));
  stepMove = {};
  stepTurn = 0;
}

void Body::SpreadMass() {
  Spread spread = SpreadOf(shapes, false);
  // A body with triggers alone still gets its centre and inertia from them.
  if (spread.IsEmpty()) spread = SpreadOf(shapes, true);
  const Vec2 center = spread.Center();
  // The solver subtracts the centre's share again, and aborts if rounding leaves nothing.
  constexpr float kLeastShare = 1e-5F;
  const float inertia = std::max(spread.Inertia(), kLeastShare * (1 + center.SquaredLength()));
  // The solver expects the inertia round the body's origin, not round the centre of mass.
  const b2MassData data{component.mass_, ToBox(center), component.mass_ * (inertia + center.SquaredLength())};
  solver->SetMassData(&data);
  // Moving the centre of mass of a turning body makes the solver alter its linear velocity; this
  // restores it.
  ApplyVelocity();
}

void Body::DropPin() {
  if (pin_ != nullptr) Space::Get().world.DestroyJoint(pin_);
  pin_ = nullptr;
}

void Body::RenewPin() {
  DropPin();
  if (!component.IsDynamic() || (!component.freezeX_ && !component.freezeY_)) return;
  Space& space = Space::Get();
  pinnedAt_ = FromBox(solver->GetWorldCenter());
  // With both axes frozen, a hinge at the centre of mass leaves only turning. With one, a rail
  // along the free axis leaves sliding and turning.
  if (component.IsPositionFrozen()) {
    b2RevoluteJointDef pin;
    pin.Initialize(space.ground, solver, solver->GetWorldCenter());
    pin_ = space.world.CreateJoint(&pin);
  } else {
    b2WheelJointDef rail;
    rail.Initialize(space.ground, solver, solver->GetWorldCenter(), ToBox(FreeAxes()));
    pin_ = space.world.CreateJoint(&rail);
  }
}

void Body::RecheckLinks(bool teleported) {
  for (b2JointEdge* edge = solver->GetJointList(); edge != nullptr; edge = edge->next) {
    Link* link = Link::Of(*edge->joint);
    // The body's own pin has no link.
    if (link == nullptr) continue;
    // A pin in the world goes along with its body.
    if (teleported && edge->other == Space::Get().ground) link->ForgetAll();
    link->NoteChanged();
  }
}

void Body::BeforeStep(float shortestSweep) {
  if (solver == nullptr) return;
  startPosition_ = FromBox(solver->GetPosition());
  startAngle_ = solver->GetAngle();
  if (component.freezeRotation_) wantedAngle.reset();
  if (component.IsPositionFrozen()) wantedPosition.reset();
  if (wantedPosition || wantedAngle) MeetRequests();
  // A requested position overrides the force, which is dropped below all the same: forces last for
  // one step.
  if (force != Vec2{} && !wantedPosition) solver->ApplyForceToCenter(ToBox(force * FreeAxes()), true);
  if (torque != 0 && !wantedAngle) solver->ApplyTorque(torque, true);
  const Vec2 velocity = FromBox(solver->GetLinearVelocity()) + force * (kStepSeconds / component.mass_);
  // Sweeping costs time, so only a body about to move far enough gets it. `MeetRequests` has run
  // by now, so the speed it set counts.
  solver->SetBullet(component.continuous_ && velocity.Length() * kStepSeconds >= shortestSweep);
  force = {};
  torque = 0;
}

void Body::MeetRequests() {
  if (component.type_ == BodyType::kStatic) return;
  // The velocities make up for the drag and gravity that the step is going to apply.
  const bool dynamic = component.IsDynamic();
  // Needed even without a wanted angle: the request places the origin, but the solver moves the
  // centre of mass, and where that ends up depends on the turn.
  float turn = solver->GetAngularVelocity() * kStepSeconds;
  if (wantedAngle) {
    turn = ToRadians(DeltaAngle(ToDegrees(startAngle_), *wantedAngle));
    const float solved = std::clamp(turn, -kWidestTurn, kWidestTurn);
    // What exceeds the solver's limit is turned at once, and the rest by velocity. With a limit of
    // 90 degrees, a turn of 120 jumps 34.5 and leaves 85.5 to the step.
    if (solved != turn) solver->SetTransform(solver->GetPosition(), startAngle_ + turn - solved);
    solver->SetAngularVelocity(solved / kStepSeconds * (dynamic ? 1 + kStepSeconds * component.angularDrag_ : 1));
  }
  if (wantedPosition) {
    const Vec2 center = *wantedPosition + FromBox(b2Mul(b2Rot(startAngle_ + turn), solver->GetLocalCenter()));
    // Measured after the jump in angle above, which has already moved the centre.
    const Vec2 move = (center - FromBox(solver->GetWorldCenter())) * FreeAxes();
    const Vec2 solved = MoveTowards({}, move, kLongestMove);
    if (solved != move) solver->SetTransform(solver->GetPosition() + ToBox(move - solved), solver->GetAngle());
    Vec2 velocity = solved / kStepSeconds;
    if (dynamic) {
      // The solver adds gravity first and then divides by 1 + step x drag, so multiplying by that
      // and subtracting gravity leaves exactly the velocity wanted.
      velocity =
          velocity * (1 + kStepSeconds * component.drag_) - kGravity * (kStepSeconds * solver->GetGravityScale());
    }
    solver->SetLinearVelocity(ToBox(velocity));
  }
}

void Body::HoldFrozenAxes() {
  // The pin gives a little under load.
  const Vec2 slip = (FromBox(solver->GetWorldCenter()) - pinnedAt_) * (Vec2{1, 1} - FreeAxes());
  if (!slip.IsZero()) solver->SetTransform(solver->GetPosition() - ToBox(slip), solver->GetAngle());
  solver->SetLinearVelocity(ToBox(FromBox(solver->GetLinearVelocity()) * FreeAxes()));
}

void Body::AfterStep() {
  if (solver == nullptr) return;
  if (pin_ != nullptr) HoldFrozenAxes();
  // A kinematic body goes on with the velocity that it was given; a dynamic one stops.
  const bool dynamic = component.IsDynamic();
  // `MeetRequests` overwrote the solver's velocity but not the component's, so this has to happen
  // before `ReadVelocity`.
  if (wantedPosition) solver->SetLinearVelocity(ToBox(dynamic ? Vec2{} : component.velocity_));
  if (wantedAngle) solver->SetAngularVelocity(dynamic ? 0 : ToRadians(component.angularVelocity_));
  wantedPosition.reset();
  wantedAngle.reset();
  ReadVelocity();

  stepMove = MoveSoFar();
  stepTurn = ToDegrees(solver->GetAngle() - startAngle_);
  if (stepMove == Vec2{} && stepTurn == 0) return;
  // For a dynamic body the solver's pose wins over whatever an ancestor did. The other branch
  // leaves `writing_` unset, so that the move is noted and the solver body follows at the next
  // `Flush`.
  if (dynamic || !IsTeleported()) {
    WritePose();
  } else {
    // An ancestor's body has just carried it along; its own motion comes on top.
    object().SetPositionAndAngle(object().Position() + stepMove, object().Angle() + stepTurn);
  }
}

void Body::WritePose() {
  writing_ = true;
  float angle = ToDegrees(solver->GetAngle());
  if (std::abs(angle) > 180) angle = DeltaAngle(0, angle);
  object().SetPositionAndAngle(FromBox(solver->GetPosition()), angle);
  // Read back from the object, so that rounding on the way through its parents does not look like
  // a teleport.
  agreed_ = object().WorldPose();
  writing_ = false;
}

// Builds the solver body anew, at rest at the object's present pose; there must be one already.
// `BeforeStep` then records the new starting pose, from which `AfterStep` measures the turn.
void Body::Restart() {
  DestroySolver();
  component.velocity_ = {};
  component.angularVelocity_ = 0;
  ApplySettings();
  BeforeStep(0);
}

void Body::SkipStep() {
  force = stepMove = {};
  torque = stepTurn = 0;
}

}  // namespace engine::physics
