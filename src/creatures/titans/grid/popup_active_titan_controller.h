#pragma once

#include "creatures/titans/control_popup.h"

/// The grid room's titan popup. A skill hides only its panel, so the titan is still told that the sticks are at rest.
class PopupActiveTitanController : public titans::ControlPopup {
 public:
  static void Describe(engine::Class<PopupActiveTitanController>& c);
  PopupActiveTitanController() : ControlPopup(kKinds) {}

  void Active(titans::Titan* titan) override;
  /// Steps aside when a press has become a drag in the edit phase, which needs the bin.
  void OnFrame() override;
  void OnTitanUlti() { MainPanel->SetActive(false); }
  void EndTitanUlti() { MainPanel->SetActive(true); }

  engine::Ref<engine::Object> MainPanel;

 private:
  static constexpr int kKinds = 9;
};
