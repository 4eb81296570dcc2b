#include "controls/buttons.h"

#include "controls/sandbox_sounds.h"
#include "engine/per_run.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/ads/ads_intergration.h"

using namespace engine;

namespace controls {

void ClickButton::Describe(Class<ClickButton>& c) { c.Field("onClick", &ClickButton::onClick); }

void ClickButton::OnWake() { Get<ui::Button>()->onClick.Add(this, &ClickButton::ButtonClicked); }

void ClickButton::SetupButton(std::function<void()> action) {
  if (action) OnButtonClicked = std::move(action);
}

namespace {

/// Set while a button's actions run, so that a button they press in turn stays silent: the tutorial's steps press the
/// button beneath them, and two clicks at once were heard at twice the level of one.
struct Pressing {
  bool actionsRunning = false;
};

}  // namespace

void ClickButton::ButtonClicked() {
  bool& actionsRunning = PerRun<Pressing>().actionsRunning;
  const bool handedOn = actionsRunning;
  {
    struct Restore {
      bool& running;
      bool was;
      ~Restore() { running = was; }
    } restore{actionsRunning, handedOn};
    actionsRunning = true;
    if (OnButtonClicked) OnButtonClicked();
    onClick.Invoke();
  }
  if (!handedOn) PlayClick();
  AfterClick();
}

void ClickButton::PlayClick() {
  if (const auto sounds = SandboxSounds::Current()) sounds->ButtonClickSound();
}

void SelectableButton::Describe(Class<SelectableButton>& c) {
  c.Base<ClickButton>()
      .Field("targetImage", &SelectableButton::targetImage)
      .Field("normal", &SelectableButton::normal)
      .Field("selected", &SelectableButton::selected)
      .Readout("isSelected", &SelectableButton::IsSelected);
}

void SelectableButton::SetSelected() { buttonImage()->sprite = selected; }
void SelectableButton::SetUnSelected() { buttonImage()->sprite = normal; }
bool SelectableButton::IsSelected() const { return buttonImage()->sprite.Name() == selected.Name(); }

Ref<ui::Image> SelectableButton::buttonImage() const { return targetImage ? targetImage : Get<ui::Image>(); }

void OfferInterstitial() { shell::OfferInterstitial(); }

}  // namespace controls
