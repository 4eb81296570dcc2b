#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class ColorPicker;
class Dropdown;
class Stick;
}  // namespace engine::ui

namespace Plovik {

/// Paints the selection with a colour picker, which starts to work a second after the editor opens.
class ColorPropertiesController : public engine::Component {
 public:
  static void Describe(engine::Class<ColorPropertiesController>& c);
  void OnEnable() override { Run(ShowCurrentColor()); }

  void ChangeColor(engine::Color targetColor);
  void Apply();
  void ResetColor();
  /// Goes back to the panel's buttons.
  void Cancel();

  engine::Color currentColor;
  engine::Ref<engine::ui::ColorPicker> picker;

 private:
  engine::Routine ShowCurrentColor();

  /// Picks are ignored.
  bool byScript = false;
};

/// Chooses what the selected limbs are made of, from a list in the order of `body_material`.
class BodyMaterialPropertiesController : public engine::Component {
 public:
  static void Describe(engine::Class<BodyMaterialPropertiesController>& c);
  void OnEnable() override { ShowMaterial(); }

  void OnValueChanged();
  void ResetClicked();

  engine::Ref<engine::ui::Dropdown> materialSelector;

 private:
  void ShowMaterial();
};

/// Turns the selected objects so that their tops point where a stick is pushed.
class RotatePropertiesController : public engine::Component {
 public:
  static void Describe(engine::Class<RotatePropertiesController>& c);
  void OnFrame() override;

  /// The counter-clockwise turn from one direction to the other, from 0 up to 360 degrees.
  static float CalculateAngle(engine::Vec2 from, engine::Vec2 to);

  engine::Ref<engine::ui::Stick> rotateJoystick;
};

}  // namespace Plovik
