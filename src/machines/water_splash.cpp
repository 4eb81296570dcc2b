/*
 * Creates an instance of a template when a collider enters the trigger, at the point of the
 * trigger's collider closest to the other's position.
 */
#include "machines/water_splash.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

namespace machines {

void WaterEffectorController::Describe(engine::Class<WaterEffectorController>& c) {
  c.Field("waterDropPrefap", &WaterEffectorController::waterDropPrefap);
}

void WaterEffectorController::OnTriggerBegin(engine::Collider& other) {
  engine::Instantiate(waterDropPrefap, Get<engine::Collider>()->ClosestPoint(other.Position()));
}

}  // namespace machines
