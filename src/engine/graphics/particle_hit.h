#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Object;
class ParticleEmitter;

/// One particle meeting a collider, in world space.
struct ParticleImpact {
  Vec2 point;
  /// Of the struck surface, pointing out of it.
  Vec2 normal;
  /// The particle's, just before it struck.
  Vec2 velocity;
  Ref<Collider> collider;
};

/// All that one emitter's particles did to one object in one frame: see `Component::OnParticleHit`.
struct ParticleHit {
  Ref<ParticleEmitter> emitter;
  /// The object of the collider's rigid body, or the collider's own when it has none.
  Ref<Object> struck;
  /// Never empty.
  std::vector<ParticleImpact> impacts;
};

}  // namespace engine
