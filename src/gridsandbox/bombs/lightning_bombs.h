#pragma once

#include "gridsandbox/bombs/cluster_grenade.h"

/// Blasts, shocks every limb in range, and may split into further balls.
class LightingBall : public ClusterGrenade {
 public:
  static void Describe(engine::Class<LightingBall>& c);
  LightingBall() { Foce = kSplitForce; }

  void DoExplosive() override;
  void DestroyOject() override;

  engine::Template electricBodyPrefap;
  bool SpawnChill = false;

 private:
  static constexpr float kSplitForce = 2000;

  engine::Sound lightingSound;
};

/// Fires beams along fixed directions, through everything in their way.
class LightingBomb : public Explosive {
 public:
  static void Describe(engine::Class<LightingBomb>& c);

  void DoExplosive() override;

  /// Each beam leaves one of these along its +x.
  std::vector<engine::Ref<engine::Object>> ExploionRays;
  /// For each beam: the glow where it meets the room, and its picture, which is 4 units long.
  std::vector<engine::Ref<engine::Object>> growPoints;
  std::vector<engine::Ref<engine::Object>> rayEffects;

 private:
  engine::Routine Beam(size_t index);

  bool isActive = false;
};

/// Tears away about half of the limbs round it, and pulls in the others.
class LightingBomb3 : public Explosive {
 public:
  void DoExplosive() override;
};
