#pragma once

#include "engine/math.h"

namespace body {
enum class body_material;
}
namespace engine {
class Object;
}

namespace Plovik {

/// What the properties panel can do to a selected object. Values are percents, except that the firearm getters give
/// multipliers, 1 for 100 percent.
class IPropertiesControl {
 public:
  virtual ~IPropertiesControl() = default;

  virtual engine::Object& GetGameObject() const = 0;
  virtual void OnSelected() = 0;
  virtual void OnUnSelected() = 0;

  /// Uses it: fires a gun, sets off a bomb, makes a character take or drop a weapon.
  virtual void Active() = 0;
  virtual void Flip() = 0;
  virtual bool GetFrezee() const = 0;
  virtual void SetFrezee(bool target) = 0;
  virtual void SetSize(int newSize) = 0;
  virtual float GetSize() const = 0;
  virtual void SetColor(engine::Color color) = 0;
  virtual engine::Color GetColor() const = 0;
  virtual void SetGravity(float gravity) = 0;
  virtual float GetGravity() const = 0;
  /// In degrees.
  virtual void SetRatation(float targetRotation) = 0;

  // --- Limbs. On other objects the setters do nothing, and `GetAutoAttack` throws `NotSupported`. ---

  virtual bool GetAutoAttack() const = 0;
  virtual void SetAutoAttack(bool isAuto) = 0;
  virtual body::body_material GetBodyMaterial() const = 0;
  virtual void SetBodyMaterial(body::body_material material) = 0;
  virtual void ResetMaterial() = 0;
  /// Of the health that it had when it was last selected.
  virtual void SetHealth(float value) = 0;
  virtual void ResetHealth() = 0;

  // --- Firearms. Other objects throw `NotSupported`. ---

  virtual void SetShootDuration(float time) = 0;
  virtual float GetBulletFireRate() const = 0;
  virtual void SetBulletSpeed(float speed) = 0;
  virtual float GetBulletSpeed() const = 0;
  virtual void SetBulletSize(float size) = 0;
  virtual float GetBulletSize() const = 0;
  virtual void SetSpinSpeed(float speed) = 0;
};

}  // namespace Plovik
