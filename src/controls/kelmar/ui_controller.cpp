/*
 * Swaps the display for the popup that steers a fighter or a titan, and passes commands for all
 * fighters on to each of them. Showing one popup puts the other away, and leaving either brings
 * the display back. The unit popup calls HidePopupUnitActive when it lets go of its ragdoll, and
 * UnActivePopupTitan uses the same method on its way out.
 */
#include "controls/kelmar/ui_controller.h"

#include "controls/buttons.h"
#include "controls/kelmar/popup_unit_active.h"
#include "creatures/titans/kelmar/popup_active_titan.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "fighters/kelmar/ragdoll_controller.h"

using namespace engine;

namespace Kelmar {

constexpr int kSandboxScene = 2;

void UIController::Describe(Class<UIController>& c) {
  c.Base<Hud>()
      .Field("canvasGroup", &UIController::canvasGroup)
      .Field("backDialog", &UIController::backDialog)
      .Field("popupActiveUnit", &UIController::popupActiveUnit)
      .Field("hidenButton", &UIController::hidenButton)
      .Field("popupUnitActive", &UIController::popupUnitActive)
      .Field("popupActiveTitan", &UIController::popupActiveTitan)
      .Field("attackButton", &UIController::attackButton)
      .Field("isAutoAttack", &UIController::isAutoAttack)
      .Operation("HomeClick", &UIController::HomeClick)
      .Operation("ShowInter", &UIController::ShowInter)
      .Operation("OnClickAllAttack", &UIController::OnClickAllAttack)
      .Operation("FreezeeAllRagdoll", &UIController::FreezeeAllRagdoll)
      .Operation("CharacterSkeletonBody", &UIController::CharacterSkeletonBody)
      .Operation("UnActivePopupTitan", &UIController::UnActivePopupTitan);
}

void UIController::HomeClick() { backDialog->SetActive(true); }
void UIController::ResetScene() { Load(kSandboxScene); }
void UIController::ShowInter() { controls::OfferInterstitial(); }

void UIController::ToggleHideUI(bool show) {
  // Alpha alone would leave unseen buttons that still take touches, so both input flags follow it.
  // The object itself stays active, unlike in ShowDisplay.
  canvasGroup->alpha = show ? 1 : 0;
  canvasGroup->interactable = canvasGroup->blocksTouches = show;
}

std::vector<Ref<RagdollController>> UIController::Fighters() const {
  std::vector<Ref<RagdollController>> fighters;
  for (const auto& fighter : currentCharacter) fighters.push_back(fighter.As<RagdollController>());
  // The callers use each entry without a null check, so references to fighters that are gone must
  // be dropped first.
  EraseGone(fighters);
  return fighters;
}

void UIController::OnClickAllAttack() {
  isAutoAttack = !isAutoAttack;
  attackButton->ShowSelected(isAutoAttack);
  // This reaches the fighters present at the click; one that joins later is not told here.
  for (const auto& fighter : Fighters()) fighter->AllAutoAttack(isAutoAttack);
}

void UIController::FreezeeAllRagdoll() {
  for (const auto& fighter : Fighters()) fighter->Freeze();
}

void UIController::CharacterSkeletonBody() {
  for (const auto& fighter : Fighters()) fighter->CharacterSkeletonBody();
}

void UIController::ShowPopupUnitActive(RagdollController* ragdollController) {
  // A popup still holding a ragdoll from before a titan took over accepts a new one only while its
  // object is off, so this call comes before popupActiveUnit is switched on.
  popupUnitActive->ShowPopupUnitActive(ragdollController);
  popupActiveUnit->SetActive(true);
  ShowDisplay(false);
  CloseTitanPopup();
}

void UIController::HidePopupUnitActive() {
  popupActiveUnit->SetActive(false);
  ShowDisplay(true);
}

void UIController::ActivePopupTitan(TitanController* titanController) {
  // This hides the unit popup without telling it to let go, so its own isActive and currentRagdoll
  // stay as they were.
  popupActiveUnit->SetActive(false);
  ShowDisplay(false);
  ShowTitanPopup(true);
  popupActiveTitan->Active(titanController);
}

void UIController::EndTitanUlti() {
  // The player may have let go of the titan meanwhile.
  if (popupActiveTitan->CurrentTitan) ShowTitanPopup(true);
}

void UIController::UnActivePopupTitan() {
  // While a titan is steered popupActiveUnit is off already, so what counts here is the display's
  // return.
  HidePopupUnitActive();
  CloseTitanPopup();
}

void UIController::ShowDisplay(bool show) {
  hidenButton->SetActive(show);
  // Alpha is left alone, so a display made transparent by ToggleHideUI is still transparent when
  // its object comes back.
  canvasGroup->object().SetActive(show);
}

void UIController::ShowTitanPopup(bool show) { popupActiveTitan->object().SetActive(show); }

void UIController::CloseTitanPopup() {
  // Taking over a fighter also leads here, whether or not a titan is held, so UnActive has to cope
  // with having none.
  popupActiveTitan->UnActive();
  ShowTitanPopup(false);
}

}  // namespace Kelmar
