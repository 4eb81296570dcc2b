#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Frame;
class Image;

/// A value between two ends, set by pressing or dragging along it. Not interactable, it serves as a progress bar.
class Slider : public Control, public DragHandler {
 public:
  static void Describe(Class<Slider>& c);

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  bool vertical = false;
  /// Its fill amount follows the value. May be none.
  Ref<Image> fill;
  /// Travels from one end of its parent to the other. May be none.
  Ref<Frame> handle;
  Event<float> onValueChanged;

  /// Clamps it, and raises `onValueChanged` if that changes the value.
  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);
  /// From 0 to 1.
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }

  Look CurrentLook() const override;
  void OnLateFrame() override { ShowValue(); }
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const Pointer& pointer) override;

 private:
  void ShowValue();
};

}  // namespace engine::ui
