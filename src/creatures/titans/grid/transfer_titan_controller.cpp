/*
 * Swaps a titan for its other form in the grid room. Discard removes the old placed item and
 * remembers where it stood, and Create then places the new form through the spawner, so Discard
 * has to come first.
 */
#include "creatures/titans/grid/transfer_titan_controller.h"

#include "creatures/titans/titan.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/spawn_item_controller.h"

using namespace engine;
using titans::Form;

constexpr float kFloorHeight = -4.3F;
constexpr float kTitanArrivalHeight = -1.5F;

void TransferTitanController::Describe(Class<TransferTitanController>& c) {
  using Self = TransferTitanController;
  c.Base<Transformer>()
      .Field("WingedTitanModeObject", &Self::WingedTitanModeObject)
      .Field("WingedCarModeObject", &Self::WingedCarModeObject)
      .Field("GunnerTitanModeObject", &Self::GunnerTitanModeObject)
      .Field("GunnerCarModeObject", &Self::GunnerCarModeObject);
}

float TransferTitanController::FloorHeight() const { return kFloorHeight; }

Vec2 TransferTitanController::ArrivalPoint(Form form, float /*x*/) const {
  // Always in the middle, whatever the old x was: cars arrive at height 0, titans at -1.5.
  return {0, IsCar(form) ? 0 : kTitanArrivalHeight};
}

void TransferTitanController::Discard(titans::Titan& old) {
  const auto placed = old.Figure().GetInParents<ItemSceneController>();
  // Read before the item is destroyed, as Create may need the spot.
  vacated_ = placed->Position();
  placed->object().Destroy();
}

Ref<titans::Titan> TransferTitanController::Create(Form form) {
  // Indexed by the value of Form, so the order here must match that enum.
  const ItemHandle forms[] = {WingedTitanModeObject, WingedCarModeObject, GunnerTitanModeObject, GunnerCarModeObject};
  const auto spawner = SpawnItemController::Instance();
  // The middle cell is tried first and the old titan's cell second. If the spawner places nothing
  // in either, the result is null.
  for (const Cell cell : {Cell{0, 0}, spawner->grid->WorldToCell(vacated_)}) {
    if (const auto placed = spawner->CreatItemAuto(forms[static_cast<int>(form)], cell)) {
      return placed->GetInTree<titans::Titan>();
    }
  }
  return nullptr;
}

void TransferTitanController::ReleasePopup() { SelectBarController::Instance()->EndActiveTitan(); }
