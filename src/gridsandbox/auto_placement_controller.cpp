/*
 * Posts the creation of a ragdoll at cell 0, 0 once the first frame ends, then of random floor
 * items after a second's wait.
 */
#include "gridsandbox/auto_placement_controller.h"

#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/spawn_item_controller.h"

using namespace engine;

void AutoPlacementController::Describe(Class<AutoPlacementController>& c) {
  c.Field("ragdoll", &AutoPlacementController::ragdoll)
      .Field("spawnsBottom", &AutoPlacementController::spawnsBottom, AtLeast{0})
      .Field("BottomY", &AutoPlacementController::BottomY)
      .Field("BottomXRange", &AutoPlacementController::BottomXRange);
}

Routine AutoPlacementController::Furnish() {
  constexpr int kFloorItems = 3;
  co_await EndOfFrame();
  Post(this, [this] { SpawnItemController::Instance()->CreatItemAuto(ragdoll, {0, 0}); });
  co_await Seconds(1);
  // An empty list ends the loop before `RandomEntry` could draw from it.
  for (int i = 0; i < kFloorItems && !spawnsBottom.empty(); ++i) {
    // Items and columns are drawn independently, so both may repeat. The cell is captured by
    // value, which gives each posted call its own.
    const Cell cell{RandomInt(-BottomXRange, BottomXRange), BottomY};
    Post(this, [this, cell] { SpawnItemController::Instance()->CreatItemAuto(RandomEntry(spawnsBottom), cell); });
  }
}
