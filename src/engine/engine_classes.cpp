/*
 * Adds the engine's component classes to a registry: those of physics, graphics and the interface
 * through their own functions, and the four that have none directly.
 */
#include "engine/engine_classes.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics_classes.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/simulation.h"
#include "engine/scene/registry.h"
#include "engine/ui/interface.h"

namespace engine {

void RegisterEngineClasses([[maybe_unused]] Registry& registry) {
  RegisterPhysicsClasses(registry);

  RegisterGraphicsClasses(registry);

  registry.Add<Animator, AudioSource, ParticleEmitter, Skeleton>();

  ui::RegisterClasses(registry);
}

}  // namespace engine
