#pragma once

#include "weapons/kelmar/ranged_weapon.h"
#include "weapons/plovik/ranged_weapon.h"

namespace engine {
class AudioSource;
}

namespace weapons {

/// Pours out particles, to a looping sound, until its fire stops. The particles' own component does the harm.
template <class SetWeapon>
class JetGun : public SetWeapon {
 public:
  static void Describe(engine::Class<JetGun>& c);

  void Shoot() override;
  void StopShoot() override;

  engine::Ref<engine::ParticleEmitter> jet;
  engine::Ref<engine::AudioSource> activeSound;

 protected:
  /// Starts the jet, or keeps it going.
  virtual void Spray();
  engine::Routine SingleShot(float seconds);
};

/// The jet is flames, with a `FlameThrowerPartical`.
template <class SetWeapon>
class FlameThowner : public JetGun<SetWeapon> {
 public:
  static void Describe(engine::Class<FlameThowner>& c);
};

/// The jet is acid, with an `AxitParticle`.
template <class SetWeapon>
class WaterGun : public JetGun<SetWeapon> {
 public:
  static void Describe(engine::Class<WaterGun>& c);
};

}  // namespace weapons

namespace Plovik {

class FlameThowner : public weapons::FlameThowner<RangedWeapon> {
 public:
  static void Describe(engine::Class<FlameThowner>& c);

  void SingleShoot() override;

  float StartSpeed = 15;

 private:
  void Spray() override;
};

class WaterGun : public weapons::WaterGun<RangedWeapon> {
 public:
  void SingleShoot() override;

 private:
  void Spray() override;
};

}  // namespace Plovik

namespace Kelmar {

/// Burns for as long as the touch that took it lasts.
class FlameThowner : public weapons::FlameThowner<RangedWeapon> {
  void FirstShoot() override { Spray(); }
};

class WaterGun : public weapons::WaterGun<RangedWeapon> {};

}  // namespace Kelmar
