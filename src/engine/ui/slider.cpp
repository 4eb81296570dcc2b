/*
 * Keeps a value between two ends and shows it through an image's fill and a handle's anchor. Drags
 * go through `SetValue`, which notifies; `ShowValue` also runs in each late frame, so a value
 * written straight to the field shows too.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace engine::ui {

void Slider::Describe(Class<Slider>& c) {
  c.Base<Control>().Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
  c.Field("value", &Slider::value).Field("wholeNumbers", &Slider::wholeNumbers).Field("vertical", &Slider::vertical);
  c.Field("fill", &Slider::fill).Field("handle", &Slider::handle).Field("onValueChanged", &Slider::onValueChanged);
  c.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  // Compares after clamping and rounding, so dragging on past an end raises nothing.
  if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
  // `std::clamp` would let a NaN through, and it would then differ from itself in `SetValue`.
  if (std::isnan(wanted)) return;
  value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, std::min(minValue, maxValue),
                     std::max(minValue, maxValue));
  ShowValue();
}

Control::Look Slider::CurrentLook() const { return handle ? Control::CurrentLook() : Look{}; }

void Slider::OnDrag(const Pointer& pointer) {
  if (!IsUsable()) return;
  // Measured along the handle's parent, the stretch that the handle travels.
  const Vec2 fraction = PlacementOf(handle ? *handle->object().Parent() : object()).Fraction(pointer.position);
  SetValue(Lerp(minValue, maxValue, vertical ? fraction.y : fraction.x));
}

void Slider::ShowValue() {
  if (fill) fill->fillAmount = Fraction();
  if (handle) handle->AnchorAt(vertical ? Vec2{0.5F, Fraction()} : Vec2{Fraction(), 0.5F});
}

}  // namespace engine::ui
