#pragma once

#include "controls/buttons.h"

namespace controls {

class Hud;

/// Hides the heads-up display, and brings it back.
class HideButton : public ClickButton {
 public:
  static void Describe(engine::Class<HideButton>& c);

  void SetupButton(std::function<void()> action) override;
  void ButtonClicked() override;

  engine::Ref<engine::ui::Image> buttonImage;
  /// What a press would do: `show` while the display is hidden.
  engine::Sprite show;
  engine::Sprite hide;
  engine::Ref<Hud> uiController;
  bool isShowing = true;
};

}  // namespace controls
