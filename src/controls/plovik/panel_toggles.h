#pragma once

#include "engine/scene/component.h"

namespace controls {
class SelectableButton;
}

namespace Plovik {

/// A pop-out panel: its button opens and closes it, and a tap on the scene closes it.
class TogglePanelController : public engine::Component {
 public:
  static void Describe(engine::Class<TogglePanelController>& c);
  void OnStart() override;

  void ChangePanel() { Show(!isShowing); }
  void showPanel() { Show(true); }
  void hidePanel() { Show(false); }

  engine::Ref<controls::SelectableButton> button;
  engine::Ref<engine::Object> togglePanel;
  bool isShowing = false;

 private:
  void Show(bool show);
};

/// A panel that starts open, and whose button is lit while it is folded away.
class PanelToggleController : public engine::Component {
 public:
  static void Describe(engine::Class<PanelToggleController>& c);
  void OnStart() override;

  void OnToggle();

  engine::Ref<engine::Object> panelShow;
  engine::Ref<controls::SelectableButton> toggltButton;
  bool isShowing = false;
};

}  // namespace Plovik
