#pragma once

#include "fighters/held_weapon.h"

namespace engine {
class DistanceJoint;
}

namespace fighters {

class BalanceMotor;

/// A weapon that is pinned to both hands and turns by itself, taking the arms along.
class TwoHandWeapon : public RagdollWeapone {
 public:
  static void Describe(engine::Class<TwoHandWeapon>& c);

  /// Refused by a character that has nothing to grip with.
  void ApplyToRagdoll(Ragdoll& targetController) override;
  void RealseWeapone() override;
  void FaceWithHolder() override;

  /// Where the rear hand and the front hand hold it.
  engine::Ref<engine::Object> firstGrab, secondGrab;
  engine::Ref<engine::DistanceJoint> firstJoint, secondJoint;
  /// The holder faces left, and so has changed hands.
  bool armLeft = false;
  /// Degrees above level at which it is carried.
  float carryLift = 0;

 protected:
  /// Turns it toward so many degrees above straight ahead.
  void Lift(float degrees);
  /// Has the arms carry it at the waist, or that many degrees higher round the shoulders.
  void RaiseArms(float degrees);

 private:
  struct Hand;
  struct RestPose {
    engine::Ref<BalanceMotor> motor;
    /// The motor's own target, as it would be unmirrored.
    float target;
    float force;
  };

  void LetGo() override;
  engine::Ref<engine::DistanceJoint> Join(const engine::Object& grab, const Hand& hand);

  std::vector<RestPose> restPoses_;
};

}  // namespace fighters
