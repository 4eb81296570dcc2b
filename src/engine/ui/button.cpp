/*
 * Runs a button's press state and its easing, and builds the toggle on top. Presses by several
 * fingers or keys are counted, so that `onDown` comes with the first and `onUp` with the last
 * release, or when the button is disabled. Each change of press or hover restarts the swell, which
 * is worked out from the clock whenever the look is asked for.
 */
#include "engine/ui/button.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/key_cap.h"

namespace engine::ui {
namespace {

constexpr float kHoverScale = 1.05F;
constexpr float kPressedScale = 0.93F;
constexpr float kSwellSeconds = 0.07F;
constexpr Color kPressedTint{0.88F, 0.88F, 0.9F, 1};

}  // namespace

void Button::Describe(Class<Button>& c) {
  c.Base<Control>().Field("onClick", &Button::onClick).Field("onDown", &Button::onDown).Field("onUp", &Button::onUp);
  c.Field("key", &Button::key).Field("otherKey", &Button::otherKey).Field("showKey", &Button::showKey);
  c.Field("feedback", &Button::feedback).Operation("Click", &Button::Click);
}

void Button::Click() {
  if (!IsUsable()) return;
  // A toggle flips here, so listeners of `onClick` already see its new state.
  Clicked();
  onClick.Invoke();
}

// 0.035 s into a swell from 1 to 1.05, half the time has passed and this gives 1.025.
float Button::Swell() const {
  return Lerp(swellFrom_, swellTo_, static_cast<float>(UnscaledNow() - swellSince_) / kSwellSeconds);
}

void Button::EaseSwell() {
  // Starts from the size shown now, so that a change midway does not jump. It must be read before
  // the target and the time are overwritten.
  swellFrom_ = Swell();
  swellTo_ = IsPressed() ? kPressedScale : hovered_ ? kHoverScale : 1;
  swellSince_ = UnscaledNow();
}

Control::Look Button::CurrentLook() const {
  if (!feedback || !interactable) return Control::CurrentLook();
  return {IsPressed() ? kPressedTint : Color{}, Swell()};
}

std::optional<Rect> Button::KeyCapRect(Vec2 size) const {
  if (!showKey || key.empty()) return std::nullopt;
  return ui::KeyCapRect(size, KeyCapLabel());
}

void Button::PaintOver(Painter& painter, const Placement& placement, Color tint) const {
  if (showKey && !key.empty()) PaintKeyCap(painter, placement, tint, KeyCapLabel());
}

void Button::OnPress(const Pointer& /*pointer*/) {
  if (!IsUsable() || ++presses_ > 1) return;
  EaseSwell();
  onDown.Invoke();
}

void Button::OnRelease(const Pointer& /*pointer*/) {
  if (presses_ > 1) {
    // Of two fingers, the first to lift only takes the count from 2 to 1, without an `onUp`.
    --presses_;
  } else {
    LetGo();
  }
}

void Button::LetGo() {
  if (!IsPressed()) return;
  // Cleared first, so that the easing heads for the unpressed size and listeners find the button
  // released.
  presses_ = 0;
  EaseSwell();
  onUp.Invoke();
}

void Button::OnClick(const Pointer& /*pointer*/) { Click(); }

void Button::OnPointerEnter(const Pointer& /*pointer*/) {
  hovered_ = true;
  EaseSwell();
}

void Button::OnPointerExit(const Pointer& /*pointer*/) {
  hovered_ = false;
  EaseSwell();
}

void Button::OnDisable() {
  if (!IsUnloading()) LetGo();
}

void Toggle::Describe(Class<Toggle>& c) {
  c.Base<Button>().Field("isOn", &Toggle::isOn).Field("whenOn", &Toggle::whenOn).Field("whenOff", &Toggle::whenOff);
  c.Field("onValueChanged", &Toggle::onValueChanged).Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  // Compared before `isOn` is overwritten below.
  const bool changed = on != isOn;
  SetOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  isOn = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

}  // namespace engine::ui
