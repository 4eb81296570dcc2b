/*
 * Deletes what is tapped while erasing is on, and keeps the button in step with the shared action
 * mode. A press announces a mode; when another tool announces a different one, the listener here
 * switches the button off.
 */
#include "controls/plovik/erase_controller.h"

#include "controls/buttons.h"
#include "controls/touch_dispatcher.h"
#include "engine/scene/describe.h"

using controls::TouchDispatcher;

namespace Plovik {

void EraseController::Describe(engine::Class<EraseController>& c) {
  c.Field("earaseButton", &EraseController::earaseButton).Field("clickLayerMask", &EraseController::clickLayerMask);
}

void EraseController::OnStart() {
  earaseButton->SetupButton([this] { EraseChange(); });
  MainActionController::Instance()->ChangeAction.Add(this, &EraseController::OnMainControllerChanged);
  TouchDispatcher::Current()->FirstPointSingleClick.Add(this, &EraseController::OnSingleClick);
}

void EraseController::EraseChange() {
  SetErase(!isErase);
  MainActionController::Instance()->ChangeMainAction(isErase ? ACTION::Erase : ACTION::CameraController);
}

// Changes the flag and the button but not the mode, so the mode listener can call it without
// announcing again.
void EraseController::SetErase(bool erase) {
  isErase = erase;
  earaseButton->ShowSelected(erase);
}

void EraseController::OnMainControllerChanged(ACTION action) {
  if (action != ACTION::Erase) SetErase(false);
}

void EraseController::OnSingleClick(engine::Vec2 pos) {
  if (!isErase || TouchDispatcher::Current()->IsTouchOnUI()) return;
  // Ground and colliders without a body also count as a hit, so tapping them keeps erasing on.
  if (!controls::EraseAt(TouchDispatcher::GetWorldPos(pos), clickLayerMask)) {
    MainActionController::Instance()->ChangeMainAction(ACTION::CameraController);
  }
}

}  // namespace Plovik
