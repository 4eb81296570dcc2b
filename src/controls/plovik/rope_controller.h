#pragma once

#include "controls/plovik/buttons.h"
#include "controls/plovik/main_action_controller.h"
#include "controls/rope_tool.h"
#include "core/singleton.h"

namespace Plovik {

using controls::RopeType;

/// The button of one kind of rope.
class RopeSelector : public UISelectedButtton {
 public:
  static void Describe(engine::Class<RopeSelector>& c);
  void ButtonClicked() override;

  RopeType rope = RopeType::None;
};

/// The Plovik rope tool: works in the `Rope` mode, and has a pop-out panel of rope kinds.
class RopeController : public Singleton<RopeController, controls::RopeTool> {
 public:
  static void Describe(engine::Class<RopeController>& c);
  void OnStart() override;

  void ShowPanel();
  void hidePanel() { SetShowing(false); }
  /// Enters the `Rope` mode, and opens or closes the panel.
  void panelChange();
  /// Chooses that button's kind, or unchooses it when it is the chosen one.
  void SetRopeSelected(RopeSelector& rope);

  std::vector<engine::Ref<RopeSelector>> ropeButtons;
  engine::Ref<engine::Object> ropePanel;
  engine::Ref<controls::SelectableButton> ropeSelectedButton;

 private:
  void ChangeAction(ACTION action);
  void OnSelect();
  void OnUnSelect();
  void SetShowing(bool show);
  void ShowChosenKind() override;
  void LeaveRopeMode() override;
  void OnRefused() override;

  bool isShowing = false;
};

}  // namespace Plovik
