#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/traps/limb_area.h"
#include "gridsandbox/traps/melee_attack_controller.h"

namespace engine {
class Animator;
}  // namespace engine

/// Launches what stands on it. The first launch takes more than `attackThreshold` limbs; after that one is enough.
class SpringBoard : public MeleeAttackController {
 public:
  static void Describe(engine::Class<SpringBoard>& c);

  void OnTriggerBegin(engine::Collider& other) override { bodyPaths.Enter(other); }
  void OnTriggerEnd(engine::Collider& other) override { bodyPaths.Leave(other); }
  void UpdateControlelr() override;

  /// In the world.
  engine::Vec2 SpringDirection;
  float pushForce = 2000;
  engine::Sound pushAudioClip;
  engine::Ref<engine::Animator> m_anim;
  int attackThreshold = 2;
  /// Seconds from a launch until it is armed again.
  float duration = 2;

 private:
  void Launch();

  grid::LimbArea bodyPaths;
  bool isActive = false;
  float countDown = 0;
  bool hasLaunched_ = false;
};
