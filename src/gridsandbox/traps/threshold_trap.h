#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/traps/limb_area.h"
#include "gridsandbox/traps/melee_attack_controller.h"

namespace grid {

/// A trap that strikes when more than `attackThreshold` limbs lie in its trigger. An empty trigger re-arms it.
class ThresholdTrap : public MeleeAttackController {
 public:
  static void Describe(engine::Class<ThresholdTrap>& c);

  void OnTriggerBegin(engine::Collider& other) override { bodyPaths.Enter(other); }
  void OnTriggerEnd(engine::Collider& other) override;
  void UpdateControlelr() override;

  int attackThreshold = 4;
  engine::Sound pushSounds;

 protected:
  LimbArea bodyPaths;
  /// It has struck, and is not armed again yet.
  bool isActive = false;
};

}  // namespace grid
