/*
 * Each press flips `isShowing`, swaps the sprite to match what the next press would do, and passes
 * the new state to the `Hud`.
 */
#include "controls/hide_button.h"

#include "controls/hud.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace controls {

void HideButton::Describe(engine::Class<HideButton>& c) {
  c.Base<ClickButton>()
      .Field("buttonImage", &HideButton::buttonImage)
      .Field("show", &HideButton::show)
      .Field("hide", &HideButton::hide)
      .Field("uiController", &HideButton::uiController);
}

void HideButton::SetupButton(std::function<void()> action) {
  ClickButton::SetupButton(std::move(action));
  buttonImage->sprite = hide;
  isShowing = true;
}

void HideButton::ButtonClicked() {
  // Runs before the flip, so whatever it calls still sees the old `isShowing`.
  ClickButton::ButtonClicked();
  isShowing = !isShowing;
  buttonImage->sprite = isShowing ? hide : show;
  uiController->ToggleHideUI(isShowing);
}

}  // namespace controls
