/*
 * Supplies the parts that a blast is made of: effect, sound, a push that weakens with distance,
 * and a layer test. When to blast and whom to hurt is left to the subclasses.
 */
#include "weapons/explosives.h"

#include "controls/sandbox_sounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {

void Explosives::Describe(Class<Explosives>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("ExplosivesVisual", &Explosives::ExplosivesVisual)
      .Field("exploisionSound", &Explosives::exploisionSound)
      .Field("delayTime", &Explosives::delayTime)
      .Field("force", &Explosives::force)
      .Field("maxRange", &Explosives::maxRange)
      .Field("hitLayer", &Explosives::hitLayer)
      .Readout("isAlive", &Explosives::isAlive)
      .Operation("ExplosivesActive", &Explosives::ExplosivesActive);
}

void Explosives::ShowVisual() const { Instantiate(ExplosivesVisual, Position()); }

void Explosives::PlaySound() const {
  if (exploisionSound) controls::PlayFXSound(exploisionSound);
}

// Linear and not clamped: with a `maxRange` of 10 it is 0.5 at a distance of 5, but -0.5 at 15,
// which would turn a push into a pull. Callers have to keep to points in range, and `maxRange`
// must not be 0.
float Explosives::FalloffAt(Vec2 point) const { return 1 - Distance(Position(), point) / maxRange; }

Vec2 Explosives::PushAt(Vec2 point) const { return (point - Position()).Normalized() * FalloffAt(point) * force; }

Vec2 Explosives::NearestInBounds(const Collider& collider) const {
  // A centre at (0, 0) and bounds from (2, -1) to (4, 1) give (2, 0). A centre inside the bounds
  // gives itself, and so the full falloff of 1.
  const Rect bounds = collider.Bounds();
  return {std::clamp(Position().x, bounds.min.x, bounds.max.x), std::clamp(Position().y, bounds.min.y, bounds.max.y)};
}

bool Explosives::IsOnHitLayer(const Collider& collider) const { return hitLayer.Has(collider.object().Layer()); }

}  // namespace weapons
