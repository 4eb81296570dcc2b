#pragma once

#include "controls/hud.h"
#include "core/singleton.h"

namespace controls {
class SelectableButton;
}

namespace Plovik {

/// The Plovik heads-up display, which can pause the game.
class UIController : public Singleton<UIController, controls::Hud> {
 public:
  static void Describe(engine::Class<UIController>& c);
  void OnWake() override;

  void StopClick();
  void HomeClick() { BackToHome(); }
  void ResetScene() override;
  void ToggleHideUI(bool show) override;

  engine::Ref<controls::SelectableButton> stopButton;
  /// Paused. Loading a scene sets time going again.
  bool isStopping = false;
  /// What the hide button hides.
  std::vector<engine::Ref<engine::Object>> UIs;

 private:
  const char* CounterLabel() const override { return "Character: "; }
};

}  // namespace Plovik
