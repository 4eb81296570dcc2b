#pragma once

namespace Plovik {

/// A firearm's side of the properties panel. Setters take a percent; getters give the multiplier, 1 for 100 percent.
class IRangedPropertiesControl {
 public:
  virtual ~IRangedPropertiesControl() = default;

  /// The fire rate: more is faster.
  virtual void SetShootDuration(float percent) = 0;
  virtual void SetBulletSpeed(float percent) = 0;
  virtual void SetBulletSize(float percent) = 0;
  virtual float GetBulletFireRate() const = 0;
  virtual float GetBulletSpeed() const = 0;
  virtual float GetBulletSize() const = 0;
};

}  // namespace Plovik
