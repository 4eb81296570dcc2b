#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/traps/limb_area.h"
#include "gridsandbox/traps/melee_attack_controller.h"

namespace engine {
class Animator;
class FixedJoint;
}  // namespace engine

/// The morning star that snatches its victims. Its head does the work.
class MornignStartControllerLevel2 : public MeleeAttackController {
 public:
  static void Describe(engine::Class<MornignStartControllerLevel2>& c);

  void Active() override;
  void Release();

  engine::Sound pushAudioClip;
  engine::Ref<engine::Animator> m_anim;
};

/// The head: strikes when enough limbs are in its trigger, and pins each limb, once in its life, for a second.
class MorningstartAttack : public engine::Component {
 public:
  static void Describe(engine::Class<MorningstartAttack>& c);

  void OnTriggerBegin(engine::Collider& other) override { bodyPaths.Enter(other); }
  void OnTriggerEnd(engine::Collider& other) override { bodyPaths.Leave(other); }
  void OnFrame() override;

  engine::Ref<MornignStartControllerLevel2> controller;
  int attackThreshold = 4;

 private:
  engine::Routine Strike();
  void Pin(BodyPath& limb);

  bool isActive = false;
  grid::LimbArea bodyPaths;
  std::vector<engine::Ref<engine::FixedJoint>> jointQuery;
  std::vector<engine::Ref<BodyPath>> lastAdded;
};
