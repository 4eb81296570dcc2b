#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// In code: `button->onClick.Add(this, &Shop::Open)`.
class Button : public Control {
 public:
  static void Describe(Class<Button>& c);

  Event<> onClick;
  /// For buttons that are held. Every `onDown` is followed by an `onUp`, even when the button is hidden meanwhile.
  Event<> onDown;
  Event<> onUp;
  /// A desktop key that works it while it is not covered ("Q", "Space", "Left"; see input.h), and a second one.
  /// Its other pointer handlers hear of that as of a finger.
  std::string key;
  std::string otherKey;
  /// Draws a key cap with `key` on its corner.
  bool showKey = true;
  /// Swells under the mouse and sinks while pressed. Off for dimmers and other large areas.
  bool feedback = true;

  /// Does what a click does, if it is usable.
  void Click();
  /// Where its key cap lies on a button of that size, in reference units from its centre; none when it shows no key.
  std::optional<Rect> KeyCapRect(Vec2 size) const;
  bool IsPressed() const { return presses_ > 0; }

  Look CurrentLook() const override;
  void PaintOver(Painter& painter, const Placement& placement, Color tint) const override;
  void OnPress(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  void OnClick(const Pointer& pointer) override;
  void OnPointerEnter(const Pointer& pointer) override;
  void OnPointerExit(const Pointer& pointer) override;
  void OnDisable() override;

 protected:
  /// Before `onClick`.
  virtual void Clicked() {}

 private:
  std::string_view KeyCapLabel() const { return key == "Escape" ? std::string_view("Esc") : std::string_view(key); }
  float Swell() const;
  void EaseSwell();
  void LetGo();

  int presses_ = 0;
  bool hovered_ = false;
  float swellFrom_ = 1;
  float swellTo_ = 1;
  double swellSince_ = 0;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  static void Describe(Class<Toggle>& c);

  bool isOn = false;
  /// Active only while it is on; only while it is off. Either may be none.
  Ref<Object> whenOn;
  Ref<Object> whenOff;
  Event<bool> onValueChanged;

  /// Raises `onValueChanged` if that changes it.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  void OnEnable() override { SetOnWithoutNotify(isOn); }
  void OnFieldsChanged() override { SetOnWithoutNotify(isOn); }

 protected:
  void Clicked() override { SetOn(!isOn); }
};

}  // namespace engine::ui
