#pragma once

#include "fighters/ragdoll.h"

namespace Kelmar {

class BodyPath;

/// A Kelmar character. The player can steer it, and under auto-attack it pursues one enemy until that one dies.
class RagdollController : public fighters::Ragdoll {
 public:
  static void Describe(engine::Class<RagdollController>& c);
  RagdollController();

  // --- From the unit control popup ---

  /// One frame of the stick.
  virtual void Move(engine::Vec2 direction);
  void Jump() override;
  /// Punches, or attacks with the weapon that it took.
  virtual void Puch();
  /// Toggles auto-attack; switching it on also takes a weapon.
  void AutoAttack();
  void CharacterActive() override;
  /// Drops the held weapon.
  void UnActive();

  // --- From the heads-up display ---

  /// Sets auto-attack, and leaves the control state as it is.
  void AllAutoAttack(bool isAuto);
  /// Locks every joint and stops it for good.
  void Freeze();
  /// Makes it fall apart.
  void CharacterSkeletonBody();

  /// Opens the unit control popup for it, while it lives.
  void OndoubleClick();
  int GetId() const { return Id(); }
  /// True while it still has a weapon that it took by its own action.
  bool IsAddWeapone() const;

  void OnStart() override;
  void OnFrame() override;

  /// The arms that hops and punches throw up.
  engine::Ref<engine::RigidBody> leftArm, RightArm;
  engine::Ref<BodyPath> leftFootPath, rightFootPath, leftArmPath, RightArmPath;
  engine::Ref<fighters::Ragdoll> curentTarget;
  bool icanMove = false;

 protected:
  virtual void Setup();
  /// One frame of walking.
  virtual void MoveChangfoot() { Walk(); }
  /// The punch of a character that has no weapon.
  virtual void PuchUnarmed();

 private:
  void Arm();
  void HopWith(engine::RigidBody* foot, const BodyPath* footPath, engine::RigidBody* arm, const BodyPath* armPath);

  engine::Ref<fighters::RagdollWeapone> takenWeapon_;
};

}  // namespace Kelmar
