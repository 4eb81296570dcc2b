#pragma once

#include "fighters/held/one_hand_weapon.h"

namespace weapons {
class RangedWeapon;
}

namespace fighters {

/// A firearm for one hand, aimed at the target's head by the outstretched arm.
class OneHandFirearm : public OneHandWeapon {
 public:
  static void Describe(engine::Class<OneHandFirearm>& c);

  void ApplyToRagdoll(Ragdoll& targetController) override;
  void RealseWeapone() override;
  void UpdateController() override;
  void FaceWithHolder() override;
  using RagdollWeapone::Attack;
  /// The first attack only names the target; it fires once the arm is aiming.
  void Attack(Ragdoll& controller) override;
  std::shared_ptr<RagdollAttackUpdater> MakeRoutine() const override;

  void OnContactBegin(const engine::Contact& contact) override { CheckAutoAttack(contact); }

  engine::Ref<weapons::RangedWeapon> currentRanged;
  /// It is being seated anew after a turn.
  bool setting = false;
  engine::Ref<engine::FixedJoint> fixedJoint;
  /// Degrees added to the upper arm's aim when facing right.
  float offset = 0;
  /// The facing that it was last seated for; 0 when free.
  int currentDirection = 0;
  /// The arm is aiming, with its limits off.
  bool handLock = false;

 protected:
  void Fire();

 private:
  float WristTilt() const override;
  void LetGo() override;
  /// Hands itself to an auto-fighting ragdoll that touches it.
  bool CheckAutoAttack(const engine::Contact& contact);
  engine::Routine AttachToRigidBody();
  engine::Routine SetDirection();
  /// Starts and ends the aiming.
  void HasAttack();
  void FreeAttack();
  void AimAt(const engine::Object& target);
};

}  // namespace fighters

namespace Plovik {
class RagdollRangedSingleHand final : public fighters::OneHandFirearm {};
}  // namespace Plovik

namespace Kelmar {

/// Without a target it fires straight ahead.
class RagdollRangedSingleHand final : public fighters::OneHandFirearm {
 public:
  using OneHandFirearm::Attack;
  void Attack(engine::Object& /*targetTransform*/) override { Fire(); }
};

}  // namespace Kelmar
