/*
 * Three editors that each apply one property to all objects in the panel's selection. When opened,
 * the colour and material editors take their starting value from the selected object if there is a
 * single one, and a default otherwise. Both keep values set by code apart from the player's picks,
 * so that opening an editor alters nothing. The rotation editor has no starting value and reads
 * its stick each frame.
 */
#include "controls/plovik/choice_editors.h"

#include "controls/plovik/properties_panel_controller.h"
#include "controls/plovik/selectable_object.h"
#include "engine/scene/describe.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/stick.h"

using namespace engine;

namespace Plovik {
namespace {

constexpr float kPickerDelay = 1;
/// A shorter push of the stick turns nothing.
constexpr float kLeastPush = 0.5F;

PropertiesPanelController& Panel() { return *PropertiesPanelController::Instance(); }

}  // namespace

void ColorPropertiesController::Describe(Class<ColorPropertiesController>& c) {
  c.Field("currentColor", &ColorPropertiesController::currentColor)
      .Field("picker", &ColorPropertiesController::picker)
      .Operation("ChangeColor", &ColorPropertiesController::ChangeColor)
      .Operation("Apply", &ColorPropertiesController::Apply)
      .Operation("ResetColor", &ColorPropertiesController::ResetColor)
      .Operation("Cancel", &ColorPropertiesController::Cancel);
}

Routine ColorPropertiesController::ShowCurrentColor() {
  // Raised before the wait and lowered after the picker is set, because the picker may report that
  // change through `ChangeColor`, which would paint the whole selection.
  byScript = true;
  const auto single = Panel().SingleSelected();
  currentColor = single ? single->GetColor() : Color{};
  co_await UnscaledSeconds(kPickerDelay);  // Painting works while the game is paused too.
  picker->SetColor(currentColor);
  byScript = false;
}

void ColorPropertiesController::ChangeColor(Color targetColor) {
  if (byScript) return;
  currentColor = targetColor;
  Apply();
}

void ColorPropertiesController::Apply() {
  for (const auto& each : Panel().Selected()) each->SetColor(currentColor);
}

void ColorPropertiesController::ResetColor() {
  currentColor = {};
  // The picker is set quietly, so the selection is painted once, by the call below.
  picker->SetColorWithoutNotify(currentColor);
  Apply();
}

void ColorPropertiesController::Cancel() { Panel().ShowSelectPanel(); }

void BodyMaterialPropertiesController::Describe(Class<BodyMaterialPropertiesController>& c) {
  c.Field("materialSelector", &BodyMaterialPropertiesController::materialSelector)
      .Operation("OnValueChanged", &BodyMaterialPropertiesController::OnValueChanged)
      .Operation("ResetClicked", &BodyMaterialPropertiesController::ResetClicked);
}

void BodyMaterialPropertiesController::ShowMaterial() {
  const auto single = Panel().SingleSelected();
  // Without a single selected object the list shows entry 0, which is not applied to anything
  // until the player picks.
  materialSelector->SetValueWithoutNotify(single ? static_cast<int>(single->GetBodyMaterial()) : 0);
}

void BodyMaterialPropertiesController::OnValueChanged() {
  const auto material = static_cast<body::body_material>(materialSelector->value);
  for (const auto& each : Panel().Selected()) each->SetBodyMaterial(material);
}

void BodyMaterialPropertiesController::ResetClicked() {
  for (const auto& each : Panel().Selected()) each->ResetMaterial();
  // The material after a reset comes from the object, so the list is read anew.
  ShowMaterial();
}

void RotatePropertiesController::Describe(Class<RotatePropertiesController>& c) {
  c.Field("rotateJoystick", &RotatePropertiesController::rotateJoystick);
}

void RotatePropertiesController::OnFrame() {
  const Vec2 push = rotateJoystick->Direction();
  if (push.Length() <= kLeastPush) return;
  for (const auto& each : Panel().Selected()) each->SetRatation(CalculateAngle(kUp, push));
}

// From up to left is 90. From up to right is -90, which wraps to 270.
float RotatePropertiesController::CalculateAngle(Vec2 from, Vec2 to) { return WrapAngle(to.Angle() - from.Angle()); }

}  // namespace Plovik
