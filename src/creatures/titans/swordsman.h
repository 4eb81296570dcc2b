#pragma once

#include "creatures/titans/titan.h"

namespace engine {
class ParticleEmitter;
}

namespace titans {

/// Walks with a spinning sword in each hand. Its skill crosses its arms, then throws a flame to either side.
template <class Base>
class Swordsman : public Base {
 public:
  static void Describe(engine::Class<Swordsman>& c);

  void Initialized() override;
  void Move(engine::Vec2 stick) override;
  void Arm(engine::Vec2 stick) override;
  void AttackSkill1() override;

  engine::Ref<engine::Object> SwordLeft;
  engine::Ref<engine::Object> SwordRight;
  /// Seconds in which a sword turns by ten degrees.
  float speedRotate = 1;
  /// Seconds of the raise, and the degrees at which forearms and upper arms end it.
  float TimeAttack = 3;
  float AngleHand = 160;
  float AngleArm = 160;
  engine::Ref<engine::ParticleEmitter> Aura;
  engine::Template FlameLeft;
  engine::Template Flameright;
  float flameForce = 1000;

 protected:
  virtual void OnSkillBegun() {}
  virtual void OnSkillEnded() {}

 private:
  void RotateSword(engine::Object& sword, float degrees) const;
  engine::Routine StartStrength();
  void Shoot();
};

}  // namespace titans
