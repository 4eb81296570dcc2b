#pragma once

#include <stdexcept>

#include "controls/plovik/properties_control.h"
#include "engine/scene/component.h"

namespace body {
class Limb;
}
namespace engine {
class HingeJoint;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace Plovik {

/// Thrown when a selected object is asked for a property that its kind does not have.
class NotSupported : public std::logic_error {
 public:
  NotSupported() : std::logic_error("this property is not implemented for this kind of object") {}
};

/// Makes its object, with the bodies below it, selectable. It edits the object's own body, picture and limb.
class SelectableObject : public engine::Component, public IPropertiesControl {
 public:
  static void Describe(engine::Class<SelectableObject>& c);
  void OnWake() override;

  /// Whether the panel has frozen the object that `part` is on.
  static bool IsFrozen(const engine::Component& part);

  engine::Object& GetGameObject() const override { return object(); }
  void OnSelected() override;
  void OnUnSelected() override;
  /// Frames its picture with a child object, which becomes `selectedVisible`.
  void CreatOutlineObject();

  void Active() override {}
  void Flip() override;
  bool GetFrezee() const final { return isFrezee; }
  void SetFrezee(bool target) final;
  void SetSize(int newSize) override;
  float GetSize() const override { return ScaledSize; }
  void SetColor(engine::Color color) override;
  engine::Color GetColor() const override { return lastChangedColor; }
  void SetGravity(float gravity) override;
  float GetGravity() const override { return ScaledGravity; }
  void SetRatation(float targetRotation) override;

  bool GetAutoAttack() const override { throw NotSupported(); }
  void SetAutoAttack(bool /*isAuto*/) override {}
  body::body_material GetBodyMaterial() const override;
  void SetBodyMaterial(body::body_material material) override;
  void ResetMaterial() override { SetBodyMaterial(rootMaterial); }
  void SetHealth(float value) override;
  void ResetHealth() override { SetHealth(100); }

  void SetShootDuration(float /*time*/) override { throw NotSupported(); }
  float GetBulletFireRate() const override { throw NotSupported(); }
  void SetBulletSpeed(float /*speed*/) override { throw NotSupported(); }
  float GetBulletSpeed() const override { throw NotSupported(); }
  void SetBulletSize(float /*size*/) override { throw NotSupported(); }
  float GetBulletSize() const override { throw NotSupported(); }
  void SetSpinSpeed(float /*speed*/) override { throw NotSupported(); }

  bool isFrezee = false;
  engine::Ref<engine::RigidBody> rigid;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Object> selectedVisible;

 protected:
  /// Scales it to that percent of scale 1, mirrored as it is.
  void Resize(int newSize);
  /// A new child of the picture's object: a frame one pixel wide round it, in the selection colour.
  static engine::Ref<engine::Object> FrameRound(const engine::SpriteRenderer& picture);

  engine::Ref<body::Limb> currentPath;

 private:
  /// The tint alone is lost on dark pictures, and on an object whose pictures are all below it.
  void ShowRim(engine::Color color) const;

  /// What the tint hides.
  engine::Color lastColor;
  engine::Color lastChangedColor;
  /// 100 percent of health.
  int currentHealth = 1;
  body::body_material rootMaterial{};
  float ScaledGravity = 100;
  float ScaledSize = 100;
  engine::Ref<engine::HingeJoint> joint;
  engine::Vec2 joinAnchor;
};

}  // namespace Plovik
