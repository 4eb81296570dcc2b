#pragma once

#include "fighters/kelmar/ragdoll_controller.h"

namespace Kelmar {

/// A character without legs: its one body slides and hops.
class SokisKM : public RagdollController {
 public:
  static void Describe(engine::Class<SokisKM>& c);

  void Move(engine::Vec2 direction) override;
  void MoveToTarget(const engine::Object* targetTransform) override;
  /// Once, until it has landed.
  void Jump() override;
  void Onground() { jumping = false; }
  void CharacterActive() override;

  engine::Ref<engine::RigidBody> body;
  /// The pick-up button works for it.
  bool UseWeapon = false;

 private:
  void MoveChangfoot() override {}
  void PuchUnarmed() override { Jump(); }
  void Slide(int direction, float secondsBetweenHops);

  bool jumping = false;
};

}  // namespace Kelmar
