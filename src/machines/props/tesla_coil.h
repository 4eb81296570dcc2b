#pragma once

#include "body/take_damage_behavior.h"

namespace body {
class LimbBase;
}
namespace engine {
class LightningBolt;
class ParticleEmitter;
}  // namespace engine

/// Picks a limb in range and keeps an arc on it until it has burnt away.
class TeslaCoil : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<TeslaCoil>& c);
  void OnFrame() override;

  /// A random one of the limbs in range, or none.
  engine::Ref<body::LimbBase> Findpath() const;

  engine::Ref<engine::ParticleEmitter> impact;
  engine::Ref<engine::LightningBolt> spell;
  /// Seconds that a strike shows, and between strikes.
  float time = 1;
  float delayTime = 0.5F;
  /// It is idle without this.
  bool lockToTarget = false;
  float range = 5;

 private:
  engine::Routine Shoot();

  engine::Ref<body::LimbBase> currentTaget;
  float delta = 0;
  engine::RoutineHandle strike_;
};
