#pragma once

#include "controls/plovik/selectable_object.h"

namespace Plovik {

class IRangedPropertiesControl;

/// A limb. Flipping, using and auto-attack go to its whole ragdoll.
class HumanSelectableObject : public SelectableObject {
 public:
  void Active() override;
  void Flip() override;
  /// The limbs that it is hinged to make room at once, upward, so that the ragdoll is neither launched nor buried.
  void SetSize(int newSize) override;
  bool GetAutoAttack() const override;
  void SetAutoAttack(bool isAuto) override;
};

/// What the melee and the ranged kind share: they edit every body and picture below them too, and using them taps them.
class WholeWeaponeObject : public SelectableObject {
 public:
  void OnStart() override;

  void Active() override;
  void SetSize(int newSize) override { Resize(newSize); }
  void SetColor(engine::Color color) override;
  void SetGravity(float gravity) override;
  void SetRatation(float targetRotation) override;

 private:
  std::vector<engine::Ref<engine::RigidBody>> rbs;
  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
};

/// A melee weapon, or anything else that is edited as a whole.
class MeleeWeaponeObject : public WholeWeaponeObject {
 public:
  /// Frames the picture of one of its parts, and returns the frame.
  static engine::Ref<engine::Object> CreatOutlineObject(const engine::Object& targetOutline);
};

/// A firearm, whose shots can be tuned. It flips about its barrel.
class RangedWeaponeObject : public WholeWeaponeObject {
 public:
  void Flip() override;
  void SetShootDuration(float time) override;
  float GetBulletFireRate() const override;
  void SetBulletSpeed(float speed) override;
  float GetBulletSpeed() const override;
  void SetBulletSize(float size) override;
  float GetBulletSize() const override;
  void SetSpinSpeed(float /*speed*/) override {}

 private:
  engine::Ref<IRangedPropertiesControl> Firearm() const;
};

/// An explosive: using it sets it off.
class ExposiveWeaponeObject : public SelectableObject {
 public:
  void Active() override;
};

}  // namespace Plovik
