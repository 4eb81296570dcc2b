#pragma once

#include "creatures/titans/titan.h"

namespace engine {
class ParticleEmitter;
}

namespace titans {

/// A flyer that slowly raises its arms, then freezes every ragdoll and scatters throwing stars.
template <class Base>
class Clock : public Base {
 public:
  static void Describe(engine::Class<Clock>& c);

  void Move(engine::Vec2 stick) override;
  void AttackSkill1() override;

  /// Seconds of the raise, and the degrees it ends at.
  float TimeAttack = 5;
  float Angle = 160;
  engine::Ref<engine::ParticleEmitter> Aura;
  engine::Template Shuriken;
  int ShurikenTotal = 0;
  /// The greatest push of a star.
  float Foce = 0;

 protected:
  virtual void OnRaiseBegun() {}
  virtual void OnTimeFrozen() {}

 private:
  engine::Routine StartStrength();
  void Shoot();
};

}  // namespace titans
