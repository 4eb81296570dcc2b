#pragma once

#include <string>

#include "fighters/ragdoll.h"

namespace Plovik {

class ClothingAttachController;
class MeleeAttack;

/// A Plovik character. It only walks while it fights, turns by mirroring its limbs, and can be dressed once.
class RagdollController : public fighters::Ragdoll {
 public:
  static void Describe(engine::Class<RagdollController>& c);
  RagdollController();

  void CharacterActive() override;
  void Jump() override;
  float StrikeForce() const override { return AttackForce; }
  bool IsPausedForEditing() const override;
  void NoteRoutine(const char* name) override { attackUpdater = name; }
  void StopBalance() override;
  void RevoverBalance() override;

  /// True while it holds a weapon.
  bool GetActive() const;
  /// Frees the arms' joints for a second.
  engine::Routine ResetHandLimit();
  void ApplyCloth(const ClothingAttachController* cloth);

  void OnStart() override;
  void OnFrame() override;

  /// Its look's row in the sprite tables of clothing.
  int CharacterIndex = 0;
  /// Its fists and feet.
  std::vector<engine::Ref<MeleeAttack>> autoAttackPaths;
  float AttackForce = kUsualStrikeForce;
  /// The name of the attack routine in use, for inspection.
  std::string attackUpdater;
  engine::Ref<engine::HingeJoint> head;
  bool clothApplied = false;
  /// Grabbed or dead: it does not walk.
  bool isHolding = false;
  /// A bamboo spike has impaled it.
  bool isBamboo = false;

 private:
  void Mirror() override;
  bool MayWalk() const;
};

}  // namespace Plovik
