#pragma once

#include "fighters/held/one_hand_weapon.h"

namespace fighters {

/// A melee weapon for one hand, swung by the whole arm.
class OneHandMelee : public OneHandWeapon {
 public:
  static void Describe(engine::Class<OneHandMelee>& c);

  void ApplyToRagdoll(Ragdoll& targetController) override;
  void RealseWeapone() override;
  void UpdateController() override;
  void FaceWithHolder() override;
  void Attack(engine::Object& targetTransform) override;
  std::shared_ptr<RagdollAttackUpdater> MakeRoutine() const override;

  engine::Ref<engine::FixedJoint> joint2d;
  /// Seconds that each phase of a swing takes.
  float attackTime = 0.5F;
  bool isOnAttack = false;
  /// The angle between forearm and weapon; below 0 the weapon points higher.
  float offset = 0;

 protected:
  /// In arm angles: from 0 to `reach`, and then, as the progress falls from 1 to `returnsTo`, from `returnFrom` toward
  /// `rest`.
  struct Swing {
    float reach, returnsTo, rest, returnFrom;
  };
  /// `forearmToo`: the forearm's motor is driven hard along with the upper arm's.
  OneHandMelee(Swing left, Swing right, bool forearmToo)
      : leftAttack_(left), rightAttack_(right), forearmToo_(forearmToo) {}

 private:
  float WristTilt() const override { return -offset; }
  void LetGo() override;
  engine::Routine Perform(Swing swing, int side);
  /// False when the swing cannot go on.
  bool SwingTo(float armAngle, int side);

  Swing leftAttack_, rightAttack_;
  bool forearmToo_;
};

}  // namespace fighters

namespace Plovik {

class RagdollSingleHandWeapone final : public fighters::OneHandMelee {
 public:
  /// The forearm keeps its own force, and follows the swing more loosely.
  RagdollSingleHandWeapone() : OneHandMelee({-270, 1, -270, -90}, {-180, 0, -180, -270}, false) { offset = -90; }
};

}  // namespace Plovik

namespace Kelmar {

class RagdollSingleHandWeapone final : public fighters::OneHandMelee {
 public:
  RagdollSingleHandWeapone() : OneHandMelee({270, 1, 270, 0}, {180, 0, 180, 0}, true) {}
  using OneHandMelee::Attack;
  void Attack(fighters::Ragdoll& controller) override { AttackHeadOf(controller); }
};

}  // namespace Kelmar
