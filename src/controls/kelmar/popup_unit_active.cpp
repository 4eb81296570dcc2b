/*
 * Passes the stick and the buttons to the one ragdoll in currentRagdoll. ShowPopupUnitActive takes
 * it, OnStep sends it the stick's direction while isActive holds, and HidePopupUnitActive lets it
 * go and has UIController bring the display back. The button actions do nothing while no ragdoll
 * is held.
 */
#include "controls/kelmar/popup_unit_active.h"

#include "controls/kelmar/ui_controller.h"
#include "engine/scene/describe.h"
#include "engine/ui/stick.h"
#include "fighters/kelmar/ragdoll_controller.h"

namespace Kelmar {

void PopupUnitActive::Describe(engine::Class<PopupUnitActive>& c) {
  c.Field("currentRagdoll", &PopupUnitActive::currentRagdoll)
      .Field("JoystickMove", &PopupUnitActive::JoystickMove)
      .Field("Safe", &PopupUnitActive::Safe)
      .Operation("HidePopupUnitActive", &PopupUnitActive::HidePopupUnitActive)
      .Operation("jump", &PopupUnitActive::jump)
      .Operation("Puch", &PopupUnitActive::Puch)
      .Operation("AutoAttack", &PopupUnitActive::AutoAttack)
      .Operation("OnClickAutoAttack", &PopupUnitActive::OnClickAutoAttack)
      .Operation("CharacterActive", &PopupUnitActive::CharacterActive)
      .Operation("CharacterUnActive", &PopupUnitActive::CharacterUnActive)
      .Operation("Hide", &PopupUnitActive::Hide);
}

void PopupUnitActive::OnStep() {
  if (!isActive) return;
  if (currentRagdoll) currentRagdoll->Move(JoystickMove->Direction());
  // Tested after Move, so a ragdoll found dead after moving is let go in the same step. The null
  // test covers one that has been removed.
  if (!currentRagdoll || !currentRagdoll->isAlive) HidePopupUnitActive();
}

void PopupUnitActive::ShowPopupUnitActive(RagdollController* ragdollController) {
  // A popup that a titan's took over from was never closed, and must not cling to its old ragdoll.
  if (isActive && object().IsActive()) return;
  currentRagdoll = ragdollController;
  isActive = true;
  // Each new hold starts with the panel closed and isShow false, so the first Hide opens it.
  ShowExtraPanel(false);
}

void PopupUnitActive::HidePopupUnitActive() {
  // Must come before currentRagdoll is cleared, or UnActive would not reach the ragdoll.
  CharacterUnActive();
  currentRagdoll = nullptr;
  isActive = false;
  // The method of the same name there only switches objects and does not call back here, so the
  // two do not loop.
  UIController::Instance()->HidePopupUnitActive();
}

void PopupUnitActive::jump() {
  if (currentRagdoll) currentRagdoll->Jump();
}

void PopupUnitActive::Puch() {
  if (currentRagdoll) currentRagdoll->Puch();
}

void PopupUnitActive::AutoAttack() {
  if (currentRagdoll) currentRagdoll->AutoAttack();
}

void PopupUnitActive::CharacterActive() {
  if (currentRagdoll) currentRagdoll->CharacterActive();
}

void PopupUnitActive::CharacterUnActive() {
  if (currentRagdoll) currentRagdoll->UnActive();
}

void PopupUnitActive::ShowExtraPanel(bool show) {
  isShow = show;
  Safe->SetActive(show);
}

}  // namespace Kelmar
