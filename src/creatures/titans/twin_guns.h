#pragma once

#include "creatures/titans/titan.h"

namespace engine {
class ParticleEmitter;
}

namespace titans {

/// A titan with a gun in each hand. A raised hand fires at a steady pace while the stick is pushed at least halfway.
template <class Base>
class TwinGuns : public Base {
 public:
  static void Describe(engine::Class<TwinGuns>& c);

  /// Seconds between the shots of one hand.
  float duationAtt = 0;
  engine::Ref<engine::Object> shotPointLeft;
  engine::Ref<engine::Object> shotPointRight;
  engine::Ref<engine::ParticleEmitter> muzzleLeft;
  engine::Ref<engine::ParticleEmitter> muzzleRight;
  engine::Template bullet;
  float shotForce = 0;
  engine::Sound shotSound;

 protected:
  static constexpr float kTriggerDeflection = 0.5F;

  virtual void ShootLeft() = 0;
  virtual void ShootRight() = 0;

  /// Raises the stick's side, or both. Of the other side only the forearm sinks.
  void AimGuns(engine::Vec2 stick);
  /// Unless `firstShoot` is set already: one shot from each hand that is raised a second from now.
  void FirstShoot();
  void FireAtPace(engine::Vec2 stick);

  /// That side is raised.
  bool isAttLeft = false;
  bool isAttRight = false;
  bool firstShoot = false;

 private:
  /// Runs a hand's timer on; true when it has come round.
  bool IsDue(float& timer) const;

  float timeAttackLeft = 0;
  float timeAttackRight = 0;
};

}  // namespace titans
