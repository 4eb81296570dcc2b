/*
 * In each step a running area gathers the dynamic bodies that overlap its trigger colliders, then
 * hands each one to `Affect`. The subclasses turn that into a force and a damped velocity: one
 * pushes along a set direction, the other lifts and slows by the share of the body that is sunk.
 * Damping goes through `StepLoss`, where a drag of 0 or less takes nothing away.
 */
#include "engine/physics/areas.h"

#include <map>

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// The share of a speed that `drag` takes away in a step; below 1 however strong the drag.
float StepLoss(float drag) { return 1 - 1 / (1 + std::max(drag, 0.0F) * kStepSeconds); }

}  // namespace

void Area::Describe(Class<Area>& c) { c.Field("layers", &Area::layers); }

void Area::OnStep() {
  if (!IsStepping()) return;
  const QueryFilter filter = QueryFilter::Solid({layers.bits & LayersMeeting(object().Layer()).bits});
  const Ref<RigidBody> carrier = GetInParents<RigidBody>();
  struct Visitor {
    RigidBody* body;
    Rect bounds;
  };
  // Keyed by body id, so a body with several colliders, or in several zones, is affected once, and
  // the order follows the ids.
  std::map<int, Visitor> visitors;
  for (const auto& zone : object().GetAll<Collider>()) {
    if (!zone->IsRunning() || !zone->IsTrigger()) continue;
    for (const auto& collider : OverlapColliderAll(*zone, filter)) {
      RigidBody* body = collider->Body();
      if (body == nullptr || body == carrier || !body->IsDynamic() || IsCollisionIgnored(*zone, *collider)) continue;
      const Rect bounds = collider->Bounds();
      Rect& all = visitors.try_emplace(body->Id(), Visitor{body, bounds}).first->second.bounds;
      all = all.Including(bounds.min).Including(bounds.max);
    }
  }
  for (const auto& [id, visitor] : visitors) Affect(*visitor.body, visitor.bounds);
}

void ForceArea::Describe(Class<ForceArea>& c) {
  c.Base<Area>()
      .Field("magnitude", &ForceArea::magnitude)
      .Field("angle", &ForceArea::angle)
      .Field("drag", &ForceArea::drag);
}

void ForceArea::Affect(RigidBody& body, const Rect& /*bounds*/) {
  const Vec2 scale = object().WorldScale();
  // Only the signs of the scale count, so its size cannot bend the direction: angle 0 under scale
  // (-2, 1) gives (-1, 0) before the turn.
  const Vec2 direction = (Vec2::FromAngle(angle) * Vec2{Sign(scale.x), Sign(scale.y)}).Rotated(Angle());
  body.AddForce(direction * magnitude);
  body.SetVelocity(body.Velocity() * (1 - StepLoss(drag)));
}

void BuoyancyArea::Describe(Class<BuoyancyArea>& c) {
  c.Base<Area>()
      .Field("surfaceLevel", &BuoyancyArea::surfaceLevel)
      .Field("density", &BuoyancyArea::density)
      .Field("drag", &BuoyancyArea::drag)
      .Field("angularDrag", &BuoyancyArea::angularDrag);
}

void BuoyancyArea::Affect(RigidBody& body, const Rect& bounds) {
  const float surface = Position().y + surfaceLevel * object().WorldScale().y;
  // Bounds from 0 to 4 with the surface at 1 give 0.25; bounds of no height give 0.
  const float sunk = InverseLerp(bounds.min.y, bounds.max.y, surface);
  if (sunk == 0) return;
  body.AddForce(kGravity * (-body.Mass() * body.GravityScale() * sunk * density / body.Density()));
  body.SetVelocity(body.Velocity() * (1 - StepLoss(drag * sunk)));
  body.SetAngularVelocity(body.AngularVelocity() * (1 - StepLoss(angularDrag * sunk)));
}

}  // namespace engine
