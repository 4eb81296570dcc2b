/*
 * A shot is one burst of 3 to 9 particles from a single emitter, with its effects, sound,
 * animation and recoil. Shoot and the Plovik SingleShoot both end in the virtual FirePellets, so
 * the Plovik override can retune the emitter before the shared burst goes out.
 */
#include "weapons/shotgun.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "weapons/particle_bullet.h"

using namespace engine;

namespace {
constexpr int kFewestPellets = 3;
constexpr int kMostPellets = 9;
constexpr int kSlowestPellets = 20;
constexpr int kFastestPellets = 29;
}  // namespace

namespace weapons {

template <class SetWeapon>
void Shotgun<SetWeapon>::Describe(Class<Shotgun>& c) {
  c.template Base<SetWeapon>()
      .Field("bulletParticle", &Shotgun::bulletParticle)
      .Operation("SpawnBullet", &Shotgun::SpawnBullet);
}

template <class SetWeapon>
void Shotgun<SetWeapon>::Initialize() {
  // The pellets do the wounding, so they need this weapon's damage; OnEnable repeats the copy
  // whenever the weapon is enabled.
  const Object& pellets = bulletParticle->object();
  pellets.Get<ParticleBullet>()->damage = this->damage;
}

template <class SetWeapon>
void Shotgun<SetWeapon>::Shoot() {
  this->ActiveShooting();
  FirePellets();
}

template <class SetWeapon>
void Shotgun<SetWeapon>::FirePellets() {
  this->EmitShootEffects();
  this->PlayShootSound();
  this->AnimateShot();
  // The upper bound is exclusive, hence the + 1.
  bulletParticle->Emit(RandomInt(kFewestPellets, kMostPellets + 1));
  this->Vibration();
}

template class Shotgun<Plovik::RangedWeapon>;
template class Shotgun<Kelmar::RangedWeapon>;

}  // namespace weapons

void Plovik::Shotgun::FirePellets() {
  // One draw from 20 to 29 serves the whole burst.
  TuneParticles(*bulletParticle, static_cast<float>(RandomInt(kSlowestPellets, kFastestPellets + 1)));
  weapons::Shotgun<RangedWeapon>::FirePellets();
}
