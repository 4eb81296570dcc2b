/*
 * Enabling draws one index that picks both the sprite and the smoke, so the two match in colour.
 * The Plovik canister smokes on its first activation, the Kelmar one as soon as it is enabled,
 * until a timer from OnStart stops it.
 */
#include "weapons/smoke_bomb.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {

template <class SetExplosives>
void SmokeBomb<SetExplosives>::Describe(Class<SmokeBomb>& c) {
  c.template Base<SetExplosives>().Field("sprites", &SmokeBomb::sprites).Field("smokes", &SmokeBomb::smokes);
}

template <class SetExplosives>
void SmokeBomb<SetExplosives>::OnEnable() {
  if (sprites.empty()) return;
  index = RandomInt(0, static_cast<int>(sprites.size()));
  this->template Get<SpriteRenderer>()->sprite = sprites[index];
}

template <class SetExplosives>
void SmokeBomb<SetExplosives>::StartSmoke() {
  // The lists may differ in length: with three sprites and two smokes, index 2 gives neither smoke
  // nor sound.
  if (index >= std::ssize(smokes) || !smokes[index]) return;
  smokes[index]->SetActive(true);
  this->PlaySound();
}

template <class SetExplosives>
void SmokeBomb<SetExplosives>::StopSmokes() {
  for (const Ref<Object>& smoke : smokes) {
    if (smoke && smoke->IsActive()) smoke->Get<ParticleEmitter>()->Stop();
  }
}

template class SmokeBomb<Plovik::Explosives>;
template class SmokeBomb<Kelmar::Explosives>;

}  // namespace weapons

void Plovik::SmokeBomb::ExplosivesActive() {
  // The exchange returns the old value, so a second activation changes nothing.
  if (std::exchange(isActive, true)) return;
  StopSmokes();
  StartSmoke();
}

void Kelmar::SmokeBomb::OnEnable() {
  // The base draws the index that StartSmoke reads, so it goes first.
  weapons::SmokeBomb<Explosives>::OnEnable();
  StartSmoke();
}

void Kelmar::SmokeBomb::OnStart() {
  constexpr float kSmokeSeconds = 5;
  After(kSmokeSeconds, [this] { StopSmokes(); });
}
