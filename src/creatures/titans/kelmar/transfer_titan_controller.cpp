/*
 * Supplies the steps of a change of form in the Kelmar scene: where the new form arrives, how the
 * old one goes, how the new one is made and how the popup is let go.
 */
#include "creatures/titans/kelmar/transfer_titan_controller.h"

#include "controls/kelmar/ui_controller.h"
#include "creatures/titans/titan.h"
#include "engine/scene/describe.h"

using namespace engine;
using titans::Form;

namespace Kelmar {

constexpr float kArrivalHeight = 3;
constexpr float kGunnerCarArrivalHeight = 5;

void TransferTitanController::Describe(Class<TransferTitanController>& c) {
  using Self = TransferTitanController;
  c.Base<Transformer>()
      .Field("WingedTitanObject", &Self::WingedTitanObject)
      .Field("WingedCarObject", &Self::WingedCarObject)
      .Field("GunnerTitanModeObject", &Self::GunnerTitanModeObject)
      .Field("GunnerCarModeObject", &Self::GunnerCarModeObject);
}

// The height depends on the form alone: from x = 2 a gunner car arrives at (2, 5), the other forms
// at (2, 3).
Vec2 TransferTitanController::ArrivalPoint(Form form, float x) const {
  return {x, form == Form::kGunnerCar ? kGunnerCarArrivalHeight : kArrivalHeight};
}

void TransferTitanController::Discard(titans::Titan& old) { old.Figure().Destroy(); }

Ref<titans::Titan> TransferTitanController::Create(Form form) {
  // Indexed by the value of Form, so this order must match the enumerators.
  const Template forms[] = {WingedTitanObject, WingedCarObject, GunnerTitanModeObject, GunnerCarModeObject};
  return Instantiate(forms[static_cast<int>(form)], Position())->Get<titans::Titan>();
}

void TransferTitanController::ReleasePopup() { UIController::Instance()->UnActivePopupTitan(); }

}  // namespace Kelmar
