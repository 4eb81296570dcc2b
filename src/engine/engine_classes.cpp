#include "engine/engine_classes.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics_classes.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterEngineClasses([[maybe_unused]] Registry& registry) {
  // PENDING(physics): register

  RegisterGraphicsClasses(registry);

  registry.Add<AudioSource>();
  // PENDING(effects): register Animator, Skeleton and ParticleEmitter

  // PENDING(interface): register
}

}  // namespace engine
