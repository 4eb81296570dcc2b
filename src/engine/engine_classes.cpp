#include "engine/engine_classes.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics_classes.h"
#include "engine/physics/simulation.h"
#include "engine/scene/registry.h"
#include "engine/ui/interface.h"

namespace engine {

void RegisterEngineClasses([[maybe_unused]] Registry& registry) {
  RegisterPhysicsClasses(registry);

  RegisterGraphicsClasses(registry);

  registry.Add<AudioSource>();
  // PENDING(effects): register Animator, Skeleton and ParticleEmitter

  ui::RegisterClasses(registry);
}

}  // namespace engine
