/*
 * Attacks each limb that enters the pool's trigger, and starts or stops the room's rain and its
 * sound with the room's active state.
 */
#include "machines/acid_traps.h"

#include "body/limb.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace machines {

void AxitPool::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<body::Limb>();
  if (!limb) return;
  limb->AxitAttack();
  // Limbs that enter while the hiss is playing do not restart it.
  if (const auto hiss = Get<AudioSource>(); hiss && !hiss->IsPlaying()) hiss->Play();
}

void AxitRoom::Describe(Class<AxitRoom>& c) {
  // The field's key is "centre" though the member is `center`; data must use the key's spelling.
  c.Base<TrapRoom>().Field("centre", &AxitRoom::center).Field("axitRains", &AxitRoom::axitRains);
}

void AxitRoom::OnActiveChanged() {
  for (const auto& rain : axitRains) isActive ? rain->Play() : rain->Stop();
  if (const auto patter = Get<AudioSource>()) isActive ? patter->Play() : patter->Stop();
}

}  // namespace machines
