#pragma once

#include "controls/plovik/properties_control.h"
#include "engine/scene/component.h"

namespace controls {
class ClickButton;
}
namespace engine::ui {
class NumberField;
class Slider;
}  // namespace engine::ui

namespace Plovik {

/// Edits one percent of every selected object, at once, by a slider, a number field and a reset button.
class PercentEditor : public engine::Component {
 public:
  static void Describe(engine::Class<PercentEditor>& c);
  void OnEnable() override;
  void OnStart() override;

  void OnSliderChanged();
  /// A number was typed. Anything but a whole number changes nothing, and a fraction is left in the field as typed.
  void ValueChanged();
  void ResetClick() { Choose(kNormal); }
  void ApplyClicked();

  engine::Ref<engine::ui::NumberField> scaleInput;
  engine::Ref<controls::ClickButton> reset;
  engine::Ref<engine::ui::Slider> valueSlider;
  float currentValue = kNormal;
  int minSize;
  int maxSize;

 protected:
  static constexpr float kNormal = 100;

  PercentEditor(int lowest, int highest) : minSize(lowest), maxSize(highest) {}

  /// The object's present percent, for the editor to open with.
  virtual float Read(const IPropertiesControl& /*target*/) const { return kNormal; }
  virtual void Write(IPropertiesControl& target) const = 0;
  /// False for a percent that objects do not keep: reopening its editor takes the last change back.
  virtual bool IsKept() const { return true; }

 private:
  void Choose(float percent);

  /// The editor is filling its controls, and applies nothing.
  bool byScript = false;
};

/// Size.
class ResizePropertiesController : public PercentEditor {
 public:
  ResizePropertiesController() : PercentEditor(50, 500) {}

 private:
  float Read(const IPropertiesControl& target) const override { return target.GetSize(); }
  void Write(IPropertiesControl& target) const override { target.SetSize(static_cast<int>(currentValue)); }
};

/// A limb's health, against what it had when it was selected.
class HealthPropertiesController : public PercentEditor {
 public:
  HealthPropertiesController() : PercentEditor(50, 500) {}

 private:
  void Write(IPropertiesControl& target) const override { target.SetHealth(currentValue); }
  bool IsKept() const override { return false; }
};

/// Gravity.
class GravityPropertiesController : public PercentEditor {
 public:
  GravityPropertiesController() : PercentEditor(0, 200) {}

 private:
  float Read(const IPropertiesControl& target) const override { return target.GetGravity(); }
  void Write(IPropertiesControl& target) const override { target.SetGravity(currentValue); }
};

/// The size of a firearm's bullets.
class BulletSizePropertiesController : public PercentEditor {
 public:
  BulletSizePropertiesController() : PercentEditor(0, 200) {}

 private:
  float Read(const IPropertiesControl& target) const override { return target.GetBulletSize() * kNormal; }
  void Write(IPropertiesControl& target) const override;
};

/// The speed of a firearm's bullets.
class BulletSpeedPropertiesController : public PercentEditor {
 public:
  BulletSpeedPropertiesController() : PercentEditor(0, 200) {}

 private:
  float Read(const IPropertiesControl& target) const override { return target.GetBulletSpeed() * kNormal; }
  void Write(IPropertiesControl& target) const override;
};

/// A firearm's rate of fire.
class ShotSpeedPropertiesController : public PercentEditor {
 public:
  ShotSpeedPropertiesController() : PercentEditor(0, 200) {}

 private:
  float Read(const IPropertiesControl& target) const override { return target.GetBulletFireRate() * kNormal; }
  void Write(IPropertiesControl& target) const override { target.SetShootDuration(currentValue); }
};

/// Spin speed, which firearms accept and none uses.
class SpinSpeedPropertiesController : public PercentEditor {
 public:
  SpinSpeedPropertiesController() : PercentEditor(0, 200) {}

 private:
  void Write(IPropertiesControl& target) const override { target.SetSpinSpeed(currentValue); }
  bool IsKept() const override { return false; }
};

}  // namespace Plovik
