#pragma once

#include "weapons/melee_attack.h"

namespace engine {
class RigidBody;
}

namespace Plovik {

/// A Plovik melee weapon. Only its blade counts, it kills creatures too, and an unarmed fighter that touches it takes
/// it instead of being hurt.
class MeleeAttack : public weapons::MeleeAttack {
 public:
  static void Describe(engine::Class<MeleeAttack>& c);

  void ArmPiece(engine::Object& piece) const override;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnContactBegin(const engine::Contact& contact) override;

  /// The blade; without one the whole weapon counts.
  engine::Ref<engine::Collider> attackCollider;
  engine::Ref<engine::RigidBody> rigid;
  /// First contacts count only while it is set.
  bool active = true;
  /// A swing sounds above this speed, and no more often than that.
  float activeVelocity = 20;
  float slashSoundDelay = 1;

 protected:
  void m_OnContactEnter(const engine::Contact& contact) override;
  /// True when it handed the weapon to the fighter that it touched.
  virtual bool CheckAutoAttack(const engine::Contact& contact);
  bool IsOnBlade(engine::Vec2 point) const;

 private:
  /// Seconds since the last swing sound; the first swing sounds at once.
  float delta = 2;
  bool counted_ = false;
};

class Sword : public MeleeAttack {};
class Axe : public MeleeAttack {};
/// A stick, or a splinter.
class StableWood : public MeleeAttack {};
class PowerHammer : public MeleeAttack {};
class CrossbowArrowHead : public MeleeAttack {};
class Shaver : public MeleeAttack {};

}  // namespace Plovik
