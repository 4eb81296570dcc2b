#pragma once

#include "engine/graphics/sprite.h"
#include "gridsandbox/guns/ranged_wall_controller.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

/// Breathes fire for as long as it has a target. Its shots only spend energy.
class FlameThrowner : public RangedWallController {
 public:
  static void Describe(engine::Class<FlameThrowner>& c);

  void OnStep() override;

  /// Optional: shows `active` or `idle`.
  engine::Ref<engine::SpriteRenderer> r;
  engine::Sprite active;
  engine::Sprite idle;
  engine::Ref<engine::ParticleEmitter> fireEffect;
};

/// A flame gun that needs no bay to arm it.
class DragonToyontroller : public FlameThrowner {
 public:
  static void Describe(engine::Class<DragonToyontroller>& c);

  void PlacementCompleted() override;
  void HandleOnGameStarted() override { isRunning = isReady = true; }
  void ShowRange() override;
};

/// Marks the toy dragon's figure.
class DragonToy : public engine::Component {};

/// Sprays for as long as it has a target; the receiver on its emitter says what.
class AxitGun : public RangedWallController {
 public:
  static void Describe(engine::Class<AxitGun>& c);

  void OnStep() override;

  engine::Ref<engine::ParticleEmitter> axitEffect;
};
