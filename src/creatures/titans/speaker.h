/*
 * Declares a flying kind built on TwinGuns, whose two shooting overrides share one private helper.
 */
#pragma once

#include "creatures/titans/twin_guns.h"

namespace titans {

/// Flies on two rockets and fires from both hands.
template <class Base>
class Speaker : public TwinGuns<Base> {
 public:
  static void Describe(engine::Class<Speaker>& c);

  void Move(engine::Vec2 stick) override;
  void Arm(engine::Vec2 stick) override;

 protected:
  void ShootLeft() override;
  void ShootRight() override;

 private:
  // Takes references, so the muzzle, shot point and hand of that side must all be set.
  void Shoot(engine::ParticleEmitter& muzzle, const engine::Object& shotPoint, const fighters::BalanceMotor& hand);

  engine::Ref<engine::ParticleEmitter> rocketleft;
  engine::Ref<engine::ParticleEmitter> rocketRight;
};

}  // namespace titans
