#pragma once

#include "creatures/titans/transformable.h"
#include "creatures/titans/twin_guns.h"

namespace titans {

/// A transformable titan with a gun on each arm, and a volley from two launchers as its skill.
template <class Base>
class Gunner : public Transformable<TwinGuns<Base>> {
 public:
  static void Describe(engine::Class<Gunner>& c);

  void Initialized() override;
  void Arm(engine::Vec2 stick) override;
  void AttackSkill1() override;

  /// Behind the shot points, on the barrels' axes.
  engine::Ref<engine::Object> armPointLeft;
  engine::Ref<engine::Object> armPointRight;
  /// The right gun's sound.
  engine::Sound shotSoundUlatra;
  /// The guns' pictures, which appear a moment after the titan.
  engine::Ref<engine::Object> GunLeftl;
  engine::Ref<engine::Object> GunRight;
  /// Volley shots leave along these muzzles' up directions.
  engine::Ref<engine::ParticleEmitter> muzzleLeftUltra;
  engine::Ref<engine::ParticleEmitter> muzzleRightUltra;
  engine::Template bulletUltra;
  float shotForceUltra = 0;
  int ShootTotal = 15;

 private:
  void RequestChange(Transformer& transformer, float x) override {
    this->IstitanMode ? transformer.TransferGunnerTitan(*this, x) : transformer.TransferGunnerCar(*this, x);
  }
  void ShootLeft() override;
  void ShootRight() override;
  engine::Routine StartSkill1();

  /// Kept from one volley to the next.
  bool shootUltraLeft = false;
};

}  // namespace titans
