#include "engine/physics/internal/space.h"

#include <chrono>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/simulation.h"
#include "engine/scene/codec.h"
#include "engine/scene/content.h"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Below this many contacts the solver's search for tunnelling is cheap enough to be left whole.
constexpr int kCrowdContacts = 500;
/// A heap of blades that all look out for each other would take seconds a step, so there only the fast ones do.
constexpr float kSweptMoveInCrowd = 0.25F;

/// Whether the fixture moved so little in this step that it can neither have passed through anything, nor been passed.
bool IsSettled(b2Fixture& fixture) {
  constexpr float kShortMove = 0.04F;
  if (fixture.GetType() == b2Shape::e_edge) return false;
  const Body* body = Shape::Of(fixture).body;
  return body == nullptr || body->MoveSoFar().SquaredLength() < kShortMove * kShortMove;
}

bool HasRunAway(const b2Body& body) {
  const float sum = FromBox(body.GetPosition()).SquaredLength() + FromBox(body.GetLinearVelocity()).SquaredLength() +
                    std::abs(body.GetAngle()) + std::abs(body.GetAngularVelocity());
  return !(sum < 100 * kHuge * kHuge);
}

}  // namespace

Space::Space() {
  world.SetGravity(ToBox(kGravity));
  world.SetContactFilter(this);
  world.SetContactListener(this);
  const b2BodyDef groundDefinition;
  ground = world.CreateBody(&groundDefinition);
  Guarded(nullptr, [this] { ReadLayerMatrix(); });
}

void Space::ReadLayerMatrix() {
  for (const Value& rule : ContentJson("data", "physics").At("layers").AsList()) {
    rule.AllowOnly({"name", "layer", "meets", "passes"});
    const int layer = rule.At("layer").AsInt();
    if (layer < 0 || layer >= LayerMask::kLayerCount) rule.At("layer").Fail("there is no such layer");
    LayerMask meets;
    if (const Value* only = rule.Find("meets")) meets = FromValue<LayerMask>(*only);
    if (const Value* passes = rule.Find("passes")) meets.bits &= ~FromValue<LayerMask>(*passes).bits;
    for (int other = 0; other < LayerMask::kLayerCount; ++other) {
      if (meets.Has(other)) continue;
      layersMeeting_[layer] = layersMeeting_[layer].Without(other);
      layersMeeting_[other] = layersMeeting_[other].Without(layer);
    }
  }
}

void Space::Add(Body& body) {
  bodies_.push_back(&body);
  bodiesByObject_[&body.object()] = &body;
}

void Space::Remove(Body& body) {
  std::erase(bodies_, &body);
  if (BodyOn(body.object()) == &body) bodiesByObject_.erase(&body.object());
  changedBodies.Remove(body);
}

Body* Space::BodyOn(const Object& object) const {
  const auto found = bodiesByObject_.find(&object);
  return found == bodiesByObject_.end() ? nullptr : found->second;
}

Body* Space::BodyAbove(const Object& object) const {
  for (const Object* each = &object; each != nullptr; each = each->Parent()) {
    if (Body* body = BodyOn(*each)) return body;
  }
  return nullptr;
}

bool Space::MayMeet(const Shape& a, const Shape& b) const {
  return layersMeeting_[a.object().Layer()].Has(b.object().Layer()) && !a.Ignores(b);
}

bool Space::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Shape& first = Shape::Of(*a);
  const Shape& second = Shape::Of(*b);
  return !first.collider.IsTrigger() && !second.collider.IsTrigger() && MayMeet(first, second);
}

void Space::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) { touches.Record(*contact, nullptr); }

void Space::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  touches.Record(*contact, impulse);
  // The search for tunnelling comes next. It would take up every limb that lies on the floor, and go through all
  // contacts again after each, which in a crowd costs more than the rest of the step.
  const auto maySkip = [this](b2Fixture* fixture) {
    return IsSettled(*fixture) && !dragged_.contains(fixture->GetBody());
  };
  if (crowded_ && maySkip(contact->GetFixtureA()) && maySkip(contact->GetFixtureB())) {
    contact->SetEnabled(false);
    settled_.push_back(contact);
  }
}

void Space::Flush() {
  // Shapes go first, since they decide how their bodies' mass is spread.
  if (!changedShapes.IsEmpty()) changedShapes.WorkOff(&Shape::Flush);
  if (!changedBodies.IsEmpty()) changedBodies.WorkOff(&Body::Flush);
}

void Space::Step() {
  if (inStep_) return;
  inStep_ = true;
  Flush();
  changedLinks.WorkOff(&Link::Flush);
  crowded_ = world.GetContactCount() > kCrowdContacts;
  if (crowded_) FindDragged();
  for (Body* body : bodies_) body->BeforeStep(crowded_ && !dragged_.contains(body->solver) ? kSweptMoveInCrowd : 0);
  touches.BeforeStep();

  const auto start = std::chrono::steady_clock::now();
  world.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (b2Contact* contact : settled_) contact->SetEnabled(true);
  settled_.clear();

  RescueRunaways();
  WritePoses();
  Flush();
  touches.AfterStep(*this);
  BreakOverloadedJoints();
  touches.Deliver();
  inStep_ = false;
}

void Space::SkipStep() {
  Flush();
  changedLinks.WorkOff(&Link::Flush);
  for (Body* body : bodies_) body->SkipStep();
}

void Space::FindDragged() {
  dragged_.clear();
  std::vector<const b2Body*> open;
  for (const Body* body : bodies_) {
    if (body->solver != nullptr && body->component.IsKinematic()) open.push_back(body->solver);
  }
  for (size_t i = 0; i < open.size(); ++i) {
    for (const b2JointEdge* edge = open[i]->GetJointList(); edge != nullptr; edge = edge->next) {
      if (edge->other->GetType() == b2_dynamicBody && dragged_.insert(edge->other).second) open.push_back(edge->other);
    }
  }
}

void Space::RescueRunaways() {
  // Joints that cannot be met, between wildly different masses or lengths, can overflow the solver's sums.
  bool any = false;
  for (Body* body : bodies_) {
    if (body->solver == nullptr || !HasRunAway(*body->solver)) continue;
    body->Restart();
    any = true;
  }
  if (!any) return;
  // The overflow spreads even to the static bodies involved. Only a change of type clears their velocity.
  for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    if (!HasRunAway(*body)) continue;
    body->SetTransform({0, 0}, 0);
    body->SetType(b2_kinematicBody);
    body->SetType(b2_staticBody);
    if (b2Fixture* fixture = body->GetFixtureList()) Shape::Of(*fixture).NoteChanged();
  }
}

void Space::WritePoses() {
  writingPoses = true;
  for (Body* body : bodies_) body->AfterStep();
  while (!displacedBodies.IsEmpty()) displacedBodies.WorkOff(&Body::WritePose);
  writingPoses = false;
}

void Space::BreakOverloadedJoints() {
  std::vector<Joint*> broken;
  for (b2Joint* joint = world.GetJointList(); joint != nullptr; joint = joint->GetNext()) {
    const Link* link = Link::Of(*joint);
    if (link != nullptr && link->IsOverloaded()) broken.push_back(&link->joint);
  }
  for (Joint* joint : broken) {
    if (joint->IsDoomed()) continue;
    Notify(joint->object(), [joint](Component& listener) { listener.OnJointBreak(*joint); });
    joint->SetEnabled(false);
    joint->Remove();
  }
}

void WakeWithNeighbours(b2Body& body) {
  body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) edge->other->SetAwake(true);
  for (b2JointEdge* edge = body.GetJointList(); edge != nullptr; edge = edge->next) edge->other->SetAwake(true);
}

void Refilter(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
    fixture->Refilter();
  WakeWithNeighbours(body);
}

}  // namespace engine::physics
