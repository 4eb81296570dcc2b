#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Stick;
}

namespace Kelmar {

class RagdollController;

/// The stick and buttons with which the player steers one ragdoll. It closes when that ragdoll dies or is removed.
class PopupUnitActive : public engine::Component {
 public:
  static void Describe(engine::Class<PopupUnitActive>& c);
  void OnStep() override;

  /// Takes control of the ragdoll, unless it has one already.
  void ShowPopupUnitActive(RagdollController* ragdollController);
  /// The ragdoll drops its weapon and the display returns.
  void HidePopupUnitActive();

  void jump();
  void Puch();
  void AutoAttack();
  void OnClickAutoAttack() { AutoAttack(); }
  /// Takes up a weapon, or drops the one in hand.
  void CharacterActive();
  void CharacterUnActive();
  /// Shows or hides the extra panel.
  void Hide() { ShowExtraPanel(!isShow); }

  engine::Ref<RagdollController> currentRagdoll;
  engine::Ref<engine::ui::Stick> JoystickMove;
  bool isActive = false;
  bool isShow = false;
  /// The extra panel.
  engine::Ref<engine::Object> Safe;

 private:
  void ShowExtraPanel(bool show);
};

}  // namespace Kelmar
