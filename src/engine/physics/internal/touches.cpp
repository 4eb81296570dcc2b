/*
 * Keeps one entry for each pair of shapes that touch, and turns what the solver reports into
 * begin, stay and end callbacks. A step runs in a fixed order: BeforeStep opens it, Record takes
 * in contacts, AfterStep adds trigger overlaps and sorts out silent pairs, and Deliver tells the
 * components. The entries live in a map under a key made from both ids. Two key lists say which
 * pairs go on and which have parted, so handlers can end pairs while delivery runs. EndAll works
 * outside that order and tells at once.
 */
#include "engine/physics/internal/touches.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"
#include "engine/scene/scene.h"

namespace engine::physics {
namespace {

// These four arrays are indexed by Phase, so their order has to stay begin, stay, end.
constexpr std::array kContactHooks{Hook::kContactBegin, Hook::kContactStay, Hook::kContactEnd};
constexpr std::array kTriggerHooks{Hook::kTriggerBegin, Hook::kTriggerStay, Hook::kTriggerEnd};
constexpr std::array kContactCallbacks{&Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd};
constexpr std::array kTriggerCallbacks{&Component::OnTriggerBegin, &Component::OnTriggerStay, &Component::OnTriggerEnd};

// Hooks are single bits here, joined so that one question covers all three phases.
constexpr Hook AnyOf(const std::array<Hook, 3>& hooks) {
  uint32_t bits = 0;
  for (const Hook hook : hooks) bits |= static_cast<uint32_t>(hook);
  return static_cast<Hook>(bits);
}
constexpr Hook kAnyContact = AnyOf(kContactHooks);
constexpr Hook kAnyTrigger = AnyOf(kTriggerHooks);

/// A trigger that moves less than this in a step cannot skip anything worth hitting.
constexpr float kShortestSweep = 0.05F;

// A shape's events go to its own object and to its body's object, so either one's interest is
// enough.
bool Listens(const Shape& shape, Hook hook) {
  return shape.object().Listens(hook) || (shape.body != nullptr && shape.body->object().Listens(hook));
}

Vec2 StepMove(const Shape& shape) { return shape.body != nullptr ? shape.body->stepMove : Vec2{}; }

/// Whether the two are on different bodies that no joint keeps from meeting.
bool AreSeparate(const Shape& a, const Shape& b) {
  // Two shapes without a body also compare equal here, so they never count as separate.
  if (a.body == b.body) return false;
  // A joint hangs in the lists of both its bodies, so searching one side finds it.
  for (const b2JointEdge* edge = a.solver->GetJointList(); edge != nullptr; edge = edge->next) {
    if (edge->other == b.solver && !edge->joint->GetCollideConnected()) return false;
  }
  return true;
}

}  // namespace

void Touches::Touch::Calm() {
  relativeVelocity = {};
  for (ContactPoint& point : points) point.normalImpulse = point.tangentImpulse = 0;
}

// The trigger flag takes bit 0, the younger id the 32 bits above it and the older id the top 31,
// so ids have to fit in those. Ids 3 and 5 as a trigger give 3 << 33 | 5 << 1 | 1, whichever is
// passed first. Sorting keys therefore sorts by older id, then by younger.
Touches::Key Touches::KeyOf(const Shape& a, const Shape& b, bool trigger) {
  const auto older = static_cast<Key>(std::min(a.collider.Id(), b.collider.Id()));
  const auto younger = static_cast<Key>(std::max(a.collider.Id(), b.collider.Id()));
  return older << 33U | younger << 1U | (trigger ? 1U : 0U);
}

Touches::Touch& Touches::See(Shape& a, Shape& b, bool trigger) {
  const Key key = KeyOf(a, b, trigger);
  const auto [entry, isNew] = touches_.try_emplace(key);
  Touch& touch = entry->second;
  // touchCount goes up once per entry, and End takes it down again; EndAll relies on it to skip
  // shapes without pairs.
  if (isNew) {
    touch.shapes = a.collider.Id() < b.collider.Id() ? std::array{&a, &b} : std::array{&b, &a};
    touch.trigger = trigger;
    ++a.touchCount;
    ++b.touchCount;
  }
  // Only the first sighting in a step clears the old points and lists the key. Later ones, from
  // other fixtures or further solving, add to the same entry, so the pair is delivered once. A new
  // entry has lastStep -1 and always passes.
  if (touch.lastStep != step_) {
    touch.lastStep = step_;
    touch.pointCount = 0;
    touch.relativeVelocity = {};
    seen_.push_back(key);
  }
  return touch;
}

// Raising the step number makes every entry out of date at once, without visiting any.
void Touches::BeforeStep() {
  ++step_;
  seen_.clear();
  parted_.clear();
}

void Touches::Record(b2Contact& contact, const b2ContactImpulse* impulse) {
  Shape& a = Shape::Of(*contact.GetFixtureA());
  Shape& b = Shape::Of(*contact.GetFixtureB());
  const b2Manifold& manifold = *contact.GetManifold();
  if (manifold.pointCount == 0 || (!Listens(a, kAnyContact) && !Listens(b, kAnyContact))) return;

  Touch& touch = See(a, b, false);
  // The address of a manifold point identifies it, so a point solved again in the same step adds
  // its impulse to its slot instead of taking a new one.
  for (int i = 0; i < manifold.pointCount; ++i) {
    size_t slot = 0;
    while (slot < touch.pointCount && touch.sources[slot] != &manifold.points[i]) ++slot;
    if (slot == kMostPoints) {
      slot = 0;  // The point is lost, but not its impulse.
    } else if (slot == touch.pointCount) {
      b2WorldManifold world;
      contact.GetWorldManifold(&world);
      touch.sources[slot] = &manifold.points[i];
      // Box2D's normal runs from fixture A to B. It is stored pointing towards the first shape,
      // hence the flip when that is A.
      touch.points[slot] = {FromBox(world.points[i]), FromBox(touch.shapes[0] == &a ? -world.normal : world.normal)};
      // Velocity is read at the first point and only before solving, because the solver changes
      // it. It is the second shape's minus the first's.
      if (++touch.pointCount == 1 && impulse == nullptr) {
        touch.relativeVelocity = FromBox(touch.shapes[1]->solver->GetLinearVelocityFromWorldPoint(world.points[i]) -
                                         touch.shapes[0]->solver->GetLinearVelocityFromWorldPoint(world.points[i]));
      }
    }
    if (impulse != nullptr && i < impulse->count) {
      touch.points[slot].normalImpulse += impulse->normalImpulses[i];
      touch.points[slot].tangentImpulse += impulse->tangentImpulses[i];
    }
  }
}

void Touches::FindOverlaps(const Space& space, Shape& trigger) {
  const bool listens = Listens(trigger, kAnyTrigger);
  const Vec2 move = StepMove(trigger);
  // Each with how far the trigger had come when it met it, so that a shot hits the nearer of two first.
  std::vector<std::pair<float, Shape*>> met;

  for (const b2Fixture* own : trigger.fixtures) {
    const Piece piece = Piece::Of(*own);
    const Rect bounds = piece.Bounds();
    // The bounds stretch back over the way the trigger came. A box from x = 4 to 5 that moved 3 to
    // the right searches from 1 to 5.
    space.ForFixturesNear(bounds.Including(bounds.min - move).Including(bounds.max - move), [&](b2Fixture& fixture) {
      Shape& other = Shape::Of(fixture);
      if (!(listens || Listens(other, kAnyTrigger)) || !AreSeparate(trigger, other) || !space.MayMeet(trigger, other)) {
        return;
      }
      const Piece target = Piece::Of(fixture);
      // The sweep runs in the other shape's frame: the piece starts back by the relative move and
      // travels to where it is now. Pairs already known skip it, since they only need the test for
      // overlap at the end.
      const Vec2 path = move - StepMove(other);
      if (move.Length() > kShortestSweep && !touches_.contains(KeyOf(trigger, other, true))) {
        if (const auto hit = Sweep(piece.Moved(-path), path.Normalized(), path.Length(), target)) {
          met.emplace_back(hit->distance, &other);
          return;
        }
      }
      // An overlap found only at the end of the move sorts by the trigger's full move. A shape
      // with several fixtures may be listed repeatedly, but See keeps it to one entry.
      if (GapBetween(piece, target).distance <= kTouchingGap) met.emplace_back(move.Length(), &other);
    });
  }
  std::ranges::stable_sort(met, {}, &std::pair<float, Shape*>::first);
  for (const auto& [distance, other] : met) See(trigger, *other, true);
}

bool Touches::IsStillResting(const Touch& touch) {
  auto [own, other] = touch.shapes;
  // FindOverlaps tests triggers afresh each step, so one it did not see has parted. A shape
  // without a solver body touches nothing.
  if (touch.trigger || own->solver == nullptr || other->solver == nullptr) return false;
  if (own->solver->GetType() != b2_dynamicBody) std::swap(own, other);  // A floor has far more contacts to search.
  for (b2ContactEdge* edge = own->solver->GetContactList(); edge != nullptr; edge = edge->next) {
    if (edge->other != other->solver || !edge->contact->IsTouching()) continue;
    const Shape* a = &Shape::Of(*edge->contact->GetFixtureA());
    const Shape* b = &Shape::Of(*edge->contact->GetFixtureB());
    // Both bodies may carry several shapes, and the solver may hold the two in either order.
    if ((a == own && b == other) || (a == other && b == own)) return true;
  }
  return false;
}

void Touches::AfterStep(const Space& space) {
  for (Shape* trigger : space.triggers) FindOverlaps(space, *trigger);

  // The solver says nothing of sleeping bodies, so silence alone does not end a contact.
  const auto firstResting = static_cast<ptrdiff_t>(seen_.size());
  // A resting pair keeps its old lastStep, so the next silent step asks about it again.
  for (auto& [key, touch] : touches_) {
    if (touch.lastStep == step_) continue;
    touch.Calm();
    (IsStillResting(touch) ? seen_ : parted_).push_back(key);
  }
  // The map's order is arbitrary, so keys gathered from it are sorted to keep delivery repeatable.
  // Those seen during the step stay in front, in the order they were met.
  std::sort(seen_.begin() + firstResting, seen_.end());
  std::ranges::sort(parted_);
}

void Touches::Deliver() {
  // Handlers may remove entries, so both loops go by key and look each one up again.
  for (const Key key : parted_) End(key);
  for (const Key key : seen_) Continue(key);
}

void Touches::Continue(Key key) {
  const auto found = touches_.find(key);
  if (found == touches_.end()) return;
  const Touch& live = found->second;
  const Hook stay = live.trigger ? Hook::kTriggerStay : Hook::kContactStay;
  // A pair not yet told of its beginning goes on even if nobody listens for stays, because the
  // told flags have to be set for the end to be reported.
  if (live.told[0] && !Listens(*live.shapes[0], stay) && !Listens(*live.shapes[1], stay)) return;
  if (live.shapes[0]->collider.IsDoomed() || live.shapes[1]->collider.IsDoomed()) return;

  // The first side's handler may end the pair, as a bullet does that removes itself; what it hit must still hear of it.
  const Touch touch = live;
  const Phase phase = touch.told[0] ? Phase::kStay : Phase::kBegin;
  // Set before the handler runs, so that if it ends the pair, End also tells this side.
  found->second.told[0] = true;
  Tell(touch, 0, phase);
  if (const auto still = touches_.find(key); still != touches_.end()) {
    still->second.told[1] = true;
    Tell(touch, 1, phase);
  } else if (phase == Phase::kBegin) {
    // End has passed over the second side, whose flag was still unset, so it gets its beginning
    // and end here. In a stay its flag was set, and End has told it already.
    Tell(touch, 1, Phase::kBegin);
    Tell(touch, 1, Phase::kEnd);
  }
}

void Touches::End(Key key) {
  // Taking the entry out first means a handler that ends the same pair again finds nothing, while
  // the data lives on here until both sides are told.
  auto entry = touches_.extract(key);
  if (entry.empty()) return;
  Touch& touch = entry.mapped();
  touch.Calm();
  for (Shape* shape : touch.shapes) --shape->touchCount;
  if (IsUnloading()) return;
  for (const size_t side : {0U, 1U}) {
    if (touch.told[side]) Tell(touch, side, Phase::kEnd);
  }
}

void Touches::EndAll(Shape& shape) {
  if (shape.touchCount == 0) return;
  // Keys are collected first because End takes entries out of the map, which would upset the loop
  // over it.
  std::vector<Key> keys;
  for (const auto& [key, touch] : touches_) {
    if (touch.shapes[0] == &shape || touch.shapes[1] == &shape) keys.push_back(key);
  }
  std::ranges::sort(keys);
  for (const Key key : keys) End(key);
}

void Touches::Tell(const Touch& touch, size_t side, Phase phase) {
  Collider& own = touch.shapes[side]->collider;
  Collider& other = touch.shapes[1 - side]->collider;
  const auto index = static_cast<size_t>(phase);
  const Ref<RigidBody> body = own.Body();
  const auto tell = [&](Hook hook, const auto& callback) {
    const auto tellObject = [&](Object& target) {
      if (target.Listens(hook) && !target.IsDoomed()) Notify(target, callback);
    };
    tellObject(own.object());
    if (body && &body->object() != &own.object()) tellObject(body->object());
  };
  if (touch.trigger) return tell(kTriggerHooks[index], [&](Component& to) { (to.*kTriggerCallbacks[index])(other); });

  const float sign = side == 0 ? 1 : -1;
  // A copy, so that turning the normals for one side leaves the entry alone. The contact's span
  // points into it and is valid only during the callbacks.
  std::array<ContactPoint, kMostPoints> points = touch.points;
  // For the second side the sign turns everything round, so each side sees a normal towards itself
  // and the other's velocity relative to its own.
  Contact contact{own, other, points[0].point, points[0].normal * sign, touch.relativeVelocity * sign};
  contact.points = {points.data(), touch.pointCount};
  for (ContactPoint& point : std::span(points).first(touch.pointCount)) {
    point.normal *= sign;
    // The contact carries the sums: points with impulses 3 and 2 give 5.
    contact.normalImpulse += point.normalImpulse;
    contact.tangentImpulse += point.tangentImpulse;
  }
  tell(kContactHooks[index], [&](Component& to) { (to.*kContactCallbacks[index])(contact); });
}

}  // namespace engine::physics
