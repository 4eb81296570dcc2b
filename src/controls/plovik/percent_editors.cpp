/*
 * Lets a slider, a number field and a reset button edit one percent of the selected objects. Each
 * change by the user ends in `Choose`, which clamps it, shows it in both controls and has
 * `ApplyClicked` write it to every selected object. Subclasses supply the range and the `Read` and
 * `Write` of one property.
 */
#include "controls/plovik/percent_editors.h"

#include <fmt/format.h>

#include "controls/buttons.h"
#include "controls/plovik/properties_panel_controller.h"
#include "controls/plovik/selectable_object.h"
#include "controls/toast.h"
#include "engine/scene/describe.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace Plovik {

void PercentEditor::Describe(engine::Class<PercentEditor>& c) {
  c.Field("scaleInput", &PercentEditor::scaleInput)
      .Field("reset", &PercentEditor::reset)
      .Field("valueSlider", &PercentEditor::valueSlider)
      .Field("currentValue", &PercentEditor::currentValue)
      .Field("minSize", &PercentEditor::minSize)
      .Field("maxSize", &PercentEditor::maxSize)
      .Operation("OnSliderChanged", &PercentEditor::OnSliderChanged)
      .Operation("ValueChanged", &PercentEditor::ValueChanged)
      .Operation("ResetClick", &PercentEditor::ResetClick)
      .Operation("ApplyClicked", &PercentEditor::ApplyClicked);
}

void PercentEditor::OnEnable() {
  // `SetValue` below can notify, which leads through `OnSliderChanged` to `ApplyClicked`. For a
  // kept percent the flag stops that write, so opening the editor changes no object.
  byScript = IsKept();
  valueSlider->minValue = static_cast<float>(minSize);
  valueSlider->maxValue = static_cast<float>(maxSize);
  const auto single = PropertiesPanelController::Instance()->SingleSelected();
  // Without a single selected object there is no one value to show, so the editor opens at 100.
  currentValue = single ? Read(*single) : kNormal;
  scaleInput->SetNumber(currentValue);
  valueSlider->SetValue(currentValue);
  byScript = false;
}

void PercentEditor::OnStart() {
  reset->SetupButton([this] { ResetClick(); });
}

void PercentEditor::OnSliderChanged() { Choose(valueSlider->value); }

void PercentEditor::ValueChanged() {
  const std::optional<float> typed = scaleInput->Number();
  if (!typed) return;
  if (*typed != std::trunc(*typed)) return controls::ShowToast("Percents are whole numbers");
  Choose(*typed);
}

// In an editor for 50 to 500, a typed 700 becomes 500 in the field, the slider and the objects.
void PercentEditor::Choose(float percent) {
  currentValue = std::clamp(percent, static_cast<float>(minSize), static_cast<float>(maxSize));
  // A notifying call would come back here through `OnSliderChanged`.
  valueSlider->SetValueWithoutNotify(currentValue);
  scaleInput->SetNumber(currentValue);
  ApplyClicked();
}

void PercentEditor::ApplyClicked() {
  if (byScript) return;
  for (const auto& each : PropertiesPanelController::Instance()->Selected()) Write(*each);
}

// Passes the percent as it is, while `Read` multiplies the getter's value by 100: a multiplier of
// 1.5 shows as 150.
void BulletSizePropertiesController::Write(IPropertiesControl& target) const {
  target.SetBulletSize(currentValue);
  engine::LogInfo(fmt::format("Set bullet size {} value {}", target.GetGameObject().name, currentValue));
}

void BulletSpeedPropertiesController::Write(IPropertiesControl& target) const {
  engine::LogInfo(fmt::format("Set bullet speed {} value {}", target.GetGameObject().name, currentValue));
  target.SetBulletSpeed(currentValue);
}

}  // namespace Plovik
