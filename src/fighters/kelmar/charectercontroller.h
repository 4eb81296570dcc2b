#pragma once

#include <string>

#include "fighters/kelmar/ragdoll_controller.h"

namespace engine {
class Skeleton;
}

namespace Kelmar {

/// A character drawn by an animation: it runs on its leading foot, and where others hop it strikes.
class Charectercontroller : public RagdollController {
 public:
  static void Describe(engine::Class<Charectercontroller>& c);

  void Move(engine::Vec2 direction) override;
  void MoveToTarget(const engine::Object* targetTransform) override;
  void Jump() override { Puch(); }
  void CharacterActive() override;
  /// Stops running too.
  void StopBalance() override;
  /// Does nothing while the animation of that name is the current one.
  void SetAnim(const std::string& anim, const std::string& name, float timeScale, bool loop);

  engine::Ref<engine::Skeleton> SkeletonAnimation;
  std::string IdleAnim, RunAnim, AttackLeftAnim, AttackRightAnim;
  std::string currentAnim;
  /// The limb that is mirrored on a turn.
  engine::Ref<BodyPath> body;
  /// The pick-up button works for it.
  bool UseWeapon = false;
  /// A strike is playing, and blocks steering.
  bool IsAttack = false;
  /// Seconds that a strike to the left, and to the right, lasts.
  float timeEndAttackLeft = 0;
  float timeEndAttackRight = 0;

 private:
  void Setup() override;
  void MoveChangfoot() override;
  void PuchUnarmed() override;
  void Idle();
  void RunToward(int direction);
  void Strike(const std::string& anim, const std::string& name, float seconds);
};

}  // namespace Kelmar
