#pragma once

#include "controls/hud.h"
#include "core/singleton.h"

namespace controls {
class SelectableButton;
}
namespace engine::ui {
class Group;
}

namespace Kelmar {

class PopupActiveTitanKM;
class PopupUnitActive;
class RagdollController;
class TitanController;

/// The Kelmar heads-up display. It gives way to the popups that steer a fighter or a titan, and acts on all fighters.
class UIController : public Singleton<UIController, controls::Hud> {
 public:
  static void Describe(engine::Class<UIController>& c);

  /// Asks before leaving.
  void HomeClick();
  void ResetScene() override;
  void ShowInter();
  void ToggleHideUI(bool show) override;

  void OnClickAllAttack();
  void FreezeeAllRagdoll();
  void CharacterSkeletonBody();

  void ShowPopupUnitActive(RagdollController* ragdollController);
  void HidePopupUnitActive();
  void ActivePopupTitan(TitanController* titanController);
  void UnActivePopupTitan();
  /// The titan popup is out of the way while a special move plays.
  void OnTitanUlti() { ShowTitanPopup(false); }
  void EndTitanUlti();

  /// On the display's own canvas.
  engine::Ref<engine::ui::Group> canvasGroup;
  engine::Ref<engine::Object> backDialog;
  engine::Ref<engine::Object> popupActiveUnit;
  engine::Ref<engine::Object> hidenButton;
  engine::Ref<PopupUnitActive> popupUnitActive;
  engine::Ref<PopupActiveTitanKM> popupActiveTitan;
  engine::Ref<controls::SelectableButton> attackButton;
  bool isAutoAttack = false;

 private:
  const char* CounterLabel() const override { return "Character :"; }
  void ShowDisplay(bool show);
  void ShowTitanPopup(bool show);
  void CloseTitanPopup();
  /// A copy of the list, since fighters may die and leave it while it is walked.
  std::vector<engine::Ref<RagdollController>> Fighters() const;
};

}  // namespace Kelmar
