/*
 * Keeps a collider's fixtures in line with its fields and its object's pose. Edits and moves list
 * the shape as changed, and Flush then finds the body above it, attaches to that or to a static
 * solver body of its own, and renews geometry, material and filtering as needed. The edited_ flag
 * links these steps: whatever makes new fixtures sets it, and Flush clears it at the end.
 */
#include "engine/physics/internal/shape.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/space.h"

namespace engine::physics {

std::vector<Piece> Shape::PiecesAt(Pose pose) const {
  pose.position = pose.ToOuter(collider.offset_);
  std::vector<Piece> pieces;
  collider.AddPieces(pose, pieces);
  return pieces;
}

// The collider with the higher id keeps the entry for a pair, so 5 and 9 are looked up in the list
// of 9, whichever is asked.
bool Shape::Ignores(const Shape& other) const {
  if (collider.Id() < other.collider.Id()) return other.Ignores(*this);
  return std::ranges::find(ignored_, other.collider.Id()) != ignored_.end();
}

void Shape::SetIgnored(Shape& other, bool ignore) {
  if (collider.Id() < other.collider.Id()) return other.SetIgnored(*this, ignore);
  if (&other == this || Ignores(other) == ignore) return;
  if (ignore) {
    ignored_.push_back(other.collider.Id());
  } else {
    std::erase(ignored_, other.collider.Id());
  }
  // Box2D keeps existing contacts until they are filtered anew.
  if (solver != nullptr) Refilter(*solver);
}

void Shape::Enter() {
  entered_ = true;
  NoteEdited();
}

void Shape::Leave() {
  if (!entered_) return;
  // Cleared first, so that NoteChanged cannot list the shape again during the rest.
  entered_ = false;
  Detach();
  ListAsTrigger(false);
  Space::Get().changedShapes.Remove(*this);
  Space::Get().touches.EndAll(*this);
}

void Shape::NoteChanged() {
  if (!entered_) return;
  Space& space = Space::Get();
  if (!space.writingPoses) space.changedShapes.Add(*this);
}

void Shape::NoteEdited() {
  edited_ = true;
  NoteChanged();
}

void Shape::Flush() {
  Body* owner = Space::Get().BodyAbove(object());
  if (owner != body) Detach();
  // The body has no solver yet. The shape stays edited, so a later flush does the full work.
  if (owner != nullptr && owner->solver == nullptr) return;
  if (solver == nullptr) Attach(owner);
  if (body == nullptr) FollowObject();

  // A static collider's own solver body carries position and angle, which leaves just the scale
  // for the pieces.
  const Pose pose = body != nullptr ? body->PoseOf(object()) : Pose{.scale = object().WorldScale()};
  if (edited_ || pose != pose_) Reshape(pose);
  // Has to follow Reshape, which sets edited_ when it makes fixtures, as those start with Box2D's
  // default friction.
  if (edited_) ApplyMaterial();
  // The collision filter reads layer and trigger from the object and collider, so Box2D does not
  // notice when they change.
  if (layer_ != object().Layer() || listedAsTrigger_ != collider.trigger_) Refilter(*solver);
  layer_ = object().Layer();
  ListAsTrigger(collider.trigger_);
  edited_ = false;
}

void Shape::Attach(Body* newBody) {
  body = newBody;
  if (body != nullptr) {
    body->shapes.push_back(this);
    solver = body->solver;
  } else {
    const b2BodyDef definition;
    solver = Space::Get().world.CreateBody(&definition);
  }
  edited_ = true;
}

void Shape::Detach() {
  if (solver == nullptr) return;
  // With no pieces left, ReplaceFixtures just destroys. It must run while body is still set, so
  // that the body learns of its lost mass.
  pieces_.clear();
  ReplaceFixtures();
  if (body != nullptr) {
    std::erase(body->shapes, this);
  } else {
    Space::Get().world.DestroyBody(solver);
  }
  body = nullptr;
  solver = nullptr;
}

void Shape::FollowObject() {
  const b2Vec2 position = ToBox(Bounded(object().Position()));
  // Whole turns are taken off: 370 degrees become 10.
  const float angle = ToRadians(DeltaAngle(0, object().Angle()));
  if (position == solver->GetPosition() && angle == solver->GetAngle()) return;
  solver->SetTransform(position, angle);
  // Moving a static body wakes nothing by itself, and whatever rested on it would hang in the air.
  WakeWithNeighbours(*solver);
}

void Shape::Reshape(const Pose& pose) {
  // A collider that is merely animated leaves the centre of mass alone, so that its body does not wobble.
  if (body != nullptr && (edited_ || pose.scale != pose_.scale)) body->NoteMassChanged();
  pose_ = pose;
  std::vector<Piece> pieces = PiecesAt(pose);
  if (pieces == pieces_) return;
  // The number of pieces has to match as well. A triangle that turns into a square still counts as
  // the same kind, for WriteTo sets the corner count.
  const bool sameKinds = std::ranges::equal(pieces, pieces_, {}, &Piece::ShapeType, &Piece::ShapeType);
  pieces_ = std::move(pieces);
  if (sameKinds) {
    // Changed in place, the fixtures keep their contacts.
    for (size_t i = 0; i < pieces_.size(); ++i) pieces_[i].WriteTo(*fixtures[i]->GetShape());
  } else {
    ReplaceFixtures();
  }
  if (body != nullptr) {
    body->NoteReshaped();
  } else {
    // Setting the same transform again makes Box2D recompute the fixtures' bounds, which still fit
    // the old shape.
    solver->SetTransform(solver->GetPosition(), solver->GetAngle());
    WakeWithNeighbours(*solver);
  }
}

void Shape::ReplaceFixtures() {
  for (b2Fixture* fixture : fixtures) solver->DestroyFixture(fixture);
  fixtures.clear();
  for (const Piece& piece : pieces_) {
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    b2Shape* shape = &polygon;
    if (piece.ShapeType() == b2Shape::e_circle) shape = &circle;
    if (piece.ShapeType() == b2Shape::e_edge) shape = &edge;
    piece.WriteTo(*shape);
    b2FixtureDef definition;
    definition.shape = shape;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D clones the shape, so the local ones may go out of scope.
    fixtures.push_back(solver->CreateFixture(&definition));
  }
  edited_ = true;
  if (body != nullptr) body->NoteMassChanged();
}

void Shape::ApplyMaterial() {
  for (b2Fixture* fixture : fixtures) {
    fixture->SetFriction(Bounded(collider.friction_, 0));
    fixture->SetRestitution(Bounded(collider.bounciness_, 0, 1));
  }
  // A contact mixes friction and bounciness when it begins and keeps the result until it is reset.
  for (b2ContactEdge* edge = solver->GetContactList(); edge != nullptr; edge = edge->next) {
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
  }
}

void Shape::ListAsTrigger(bool trigger) {
  // Keeps the shape from being listed twice.
  if (trigger == listedAsTrigger_) return;
  listedAsTrigger_ = trigger;
  if (trigger) {
    Space::Get().triggers.push_back(this);
  } else {
    std::erase(Space::Get().triggers, this);
  }
}

}  // namespace engine::physics
