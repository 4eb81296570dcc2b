/*
 * Starts a timer during initialization and raises `OnRunOutOfEnergy` when `TimeDetele` seconds
 * have passed, which is two by default.
 */
#include "gridsandbox/guns/dragon_head_controller.h"

#include "engine/scene/describe.h"

using namespace engine;

void DragonHeadController::Describe(Class<DragonHeadController>& c) {
  c.Base<ItemController>().Field("TimeDetele", &DragonHeadController::TimeDetele);
}

void DragonHeadController::Initialization() {
  ItemController::Initialization();
  After(TimeDetele, [this] { OnRunOutOfEnergy.Invoke(); });
}
