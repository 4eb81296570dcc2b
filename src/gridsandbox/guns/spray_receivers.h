#pragma once

#include "engine/scene/component.h"

class BodyPath;
class ItemController;

namespace grid {

/// The force of a particle, for each unit of its speed.
inline constexpr float kSprayPush = 10;

/// Lets each particle push the limb that was struck, and gives that limb; none when it was something else.
engine::Ref<BodyPath> PushSprayedLimb(const engine::ParticleHit& hit);

}  // namespace grid

/// On an emitter: its drops dissolve limbs, and as part of an item each of them hurts.
class AcidParticle : public engine::Component {
 public:
  static void Describe(engine::Class<AcidParticle>& c);

  void OnStart() override;
  void OnParticleHit(const engine::ParticleHit& hit) override;

  engine::Ref<ItemController> controller;
};

/// On an emitter: its drops make limbs swell until they burst.
class BiohazarParticle : public engine::Component {
 public:
  void OnParticleHit(const engine::ParticleHit& hit) override;
};
