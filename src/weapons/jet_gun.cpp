/*
 * Runs weapons that pour out a stream of particles instead of launching projectiles. Shoot and the
 * timed SingleShot both start the jet through the virtual Spray, and StopShoot ends either. The
 * Plovik kinds override Spray to tune the particles before they pass on to the shared version.
 */
#include "weapons/jet_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {

template <class SetWeapon>
void JetGun<SetWeapon>::Describe(Class<JetGun>& c) {
  c.template Base<SetWeapon>().Field("activeSound", &JetGun::activeSound);
}

template <class SetWeapon>
void FlameThowner<SetWeapon>::Describe(Class<FlameThowner>& c) {
  // The shared jet goes by another field name in each kind, so JetGun leaves it out of its own
  // description.
  c.template Base<JetGun<SetWeapon>>().Field("fireParticle", &FlameThowner::jet);
}

template <class SetWeapon>
void WaterGun<SetWeapon>::Describe(Class<WaterGun>& c) {
  c.template Base<JetGun<SetWeapon>>().Field("axitParticle", &WaterGun::jet);
}

template <class SetWeapon>
void JetGun<SetWeapon>::Shoot() {
  this->ActiveShooting();
  Spray();
}

template <class SetWeapon>
void JetGun<SetWeapon>::Spray() {
  if (!jet->IsEmitting()) jet->Play();
  // Shoot can come again while the jet runs; a loop that still plays means that the shot sound was
  // given, so neither restarts.
  if (activeSound->IsPlaying()) return;
  this->PlayShootSound();
  activeSound->Play();
}

template <class SetWeapon>
void JetGun<SetWeapon>::StopShoot() {
  jet->Stop();
  activeSound->Stop();
}

template <class SetWeapon>
Routine JetGun<SetWeapon>::SingleShot(float seconds) {
  Spray();
  co_await Seconds(seconds);
  StopShoot();
}

// The template bodies are in this source file, so each weapon set has to be instantiated here to
// link.
template class JetGun<Plovik::RangedWeapon>;
template class JetGun<Kelmar::RangedWeapon>;
template class FlameThowner<Plovik::RangedWeapon>;
template class FlameThowner<Kelmar::RangedWeapon>;
template class WaterGun<Plovik::RangedWeapon>;
template class WaterGun<Kelmar::RangedWeapon>;

}  // namespace weapons

namespace Plovik {
namespace {
constexpr float kFlameBurstSeconds = 0.5F;
constexpr float kAcidBurstSeconds = 0.1F;
constexpr int kSlowestAcid = 10;
constexpr int kFastestAcid = 11;
}  // namespace

void FlameThowner::Describe(Class<FlameThowner>& c) {
  c.Base<weapons::FlameThowner<RangedWeapon>>().Field("StartSpeed", &FlameThowner::StartSpeed);
}

void FlameThowner::SingleShoot() { Run(SingleShot(kFlameBurstSeconds)); }

void FlameThowner::Spray() {
  TuneParticles(*jet, StartSpeed);
  JetGun::Spray();
}

void WaterGun::SingleShoot() { Run(SingleShot(kAcidBurstSeconds)); }

void WaterGun::Spray() {
  // Drawn afresh at each Spray, even when the jet is already running.
  TuneParticles(*jet, static_cast<float>(RandomInt(kSlowestAcid, kFastestAcid + 1)));
  JetGun::Spray();
}

}  // namespace Plovik
