#include "controls/kelmar/interactor_controller.h"

#include "body/kelmar/body_path.h"
#include "controls/kelmar/touch_event_manager.h"
#include "engine/physics/collider.h"
#include "machines/natural_powers.h"

namespace Kelmar {

void InteractorController::OnStart() {
  GrabTool::OnStart();
  TouchEventManager::Instance()->OnDoubleClick.Add(this, &InteractorController::OnDoubleClick);
}

void InteractorController::OnTouchDown(engine::Vec2 pos) {
  // A press on a button does not reach out for a body beside it, or a cannon's fire control would fling the cannon.
  // Nor does one that wields a power, which a grab would block just where it is aimed.
  const bool reachesOut = !TouchEventManager::Instance()->lastClickOnUI && !machines::NaturalPowers::IsAnyChosen();
  if (reachesOut || controls::BodyAt(TouchEventManager::GetWorldPos(pos), clickLayerMask)) GrabAt(pos);
}

void InteractorController::OnDoubleClick(engine::Vec2 pos) {
  const controls::Pick pick = PickAt(pos);
  if (!pick) return;
  if (const auto limb = pick.collider->GetInParents<BodyPath>()) limb->Active();
}

}  // namespace Kelmar
