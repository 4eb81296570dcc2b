/*
 * Gives Kelmar explosives their fuse and their chain reaction. OnStart arms the timer, and
 * ExplosivesActive passes the blast to neighbours within maxRange. Burst destroys the object, so
 * it has to come last.
 */
#include "weapons/kelmar/explosives.h"

#include "engine/physics/queries.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Kelmar {

void Explosives::Describe(Class<Explosives>& c) {
  c.Base<weapons::Explosives>()
      .Field("autoExplosives", &Explosives::autoExplosives)
      .Field("totalTargetCount", &Explosives::totalTargetCount)
      .Field("maxRayCount", &Explosives::maxRayCount, Within{0, 720})
      .Field("notAffect", &Explosives::notAffect)
      .Field("activeByOther", &Explosives::activeByOther);
}

void Explosives::OnStart() {
  // The delay is read here, but autoExplosives only when it runs out, so it can still be switched
  // off meanwhile.
  After(delayTime, [this] {
    if (autoExplosives) ExplosivesActive();
  });
}

void Explosives::ExplosivesActive() {
  if (activeByOther) return;
  for (const Ref<Collider>& collider : OverlapCircleAll(Position(), maxRange)) {
    if (!collider || &collider->object() == &object()) continue;
    const auto other = collider->Get<Explosives>();
    if (!other || other->notAffect) continue;
    // Set before the call, because the neighbour's own chain returns on this flag; otherwise two
    // explosives in range could keep calling each other.
    other->activeByOther = true;
    other->ExplosivesActive();
  }
}

void Explosives::Burst() {
  ShowVisual();
  PlaySound();
  object().Destroy();
}

void Molotov::OnContactBegin(const Contact& /*contact*/) {
  if (!BeginBlast()) return;
  ExplosivesActive();
  Burst();
}

void AxitGrenade::ExplosivesActive() {
  if (BeginBlast()) Burst();
}

}  // namespace Kelmar
