#pragma once

#include "controls/plovik/selection_tool.h"

namespace controls {
class ClickButton;
class SelectableButton;
}  // namespace controls

namespace Plovik {

/// Shows the buttons that suit the selection, runs their actions and opens one value editor at a time. It belongs to
/// the `Properties` mode: every other mode closes it and empties the selection.
class PropertiesPanelController : public Singleton<PropertiesPanelController, SelectionTool> {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  static void Describe(engine::Class<PropertiesPanelController>& c);
  void OnStart() override;
  void OnFrame() override;

  /// Also the way back from a value editor.
  void ShowSelectPanel() override;
  /// Hides the buttons and the editors.
  void HideSelectPanel();
  /// Hides the editors.
  void HideAllPropertiesPanel();
  /// Hides everything and empties the selection.
  void Clear();
  /// Hides the buttons and empties the selection; the mode and the editors stay.
  void CloseProperties();

  void Flip();
  void ActiveClick();
  void AutoAttackClick();
  void FrezeeClick();
  /// Each opens its value editor in place of the buttons.
  void GotoResize() { OpenEditor(*scalePanel); }
  void Color() { OpenEditor(*colorPanel); }
  void Gravity() { OpenEditor(*gravityPanel); }
  void Material() { OpenEditor(*materialpanel); }
  void Health() { OpenEditor(*healthPanel); }
  void Rotate() { OpenEditor(*rotationPanel); }
  void ChangeSpinSpeed() { OpenEditor(*spinSpeedPanel); }
  void ChangeFireRate() { OpenEditor(*fireRatePanel); }
  void ChangeBulletSpeed() { OpenEditor(*bulletSpeedPanel); }
  void ChangeBulletSie() { OpenEditor(*bulletSizePanel); }
  /// The list with only the first limb of each ragdoll, and without limbs that belong to none.
  static Selectables RemoveLoopControllerInList(const Selectables& inList);

  /// The buttons for a selection of one kind, and for any other.
  Objects bodyInteractive, meleeInteractivce, rangedInteractive, explosiveInteractive, commonInteractive;
  /// Every button that only some groups show.
  Objects totalObjectInteractive;
  engine::Event<> OnBodyInteractive, OnRangedInteractive, OnMeleeInteractive, OnExplosiveInteractive;
  engine::Event<> OnCommonInteractive;
  /// The mode is `Properties`: fighters hold still and taps work nothing.
  bool propertieActive = false;

  engine::Ref<engine::Object> selectPanel;
  engine::Ref<engine::Object> scalePanel, colorPanel, gravityPanel, materialpanel, healthPanel, rotationPanel;
  engine::Ref<engine::Object> spinSpeedPanel, fireRatePanel, bulletSizePanel, bulletSpeedPanel;
  engine::Ref<controls::ClickButton> scaleButton, colorButton, gravityButton, materialButton, healthButton;
  engine::Ref<controls::ClickButton> rotationButton, spinSpeedButton, fireRateButton, bulletSizeButton;
  engine::Ref<controls::ClickButton> bulletSpeedButton, flipButton;
  engine::Ref<controls::SelectableButton> autoAttackButton, activeButton, frezeeButton;

 private:
  void OpenEditor(engine::Object& panel);
  void CloseEditor() override;
  void OnMainActionChanged(ACTION action);
  void ShowGroupForSelection();
  void ShowGroup(const engine::Event<>& shown, const Objects& buttons) const;
  void ShowAutoAttack(bool on);
  void ShowFrozen(bool frozen);

  bool IsAutoAttack = false;
  bool frezeeStatus = false;
};

/// The panel's `propertieActive`; false in a scene without a panel.
bool IsPropertiesPanelActive();

}  // namespace Plovik
