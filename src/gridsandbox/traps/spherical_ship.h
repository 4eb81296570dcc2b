#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/item_controller.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

/// Sucks limbs in, shuts its lid, shakes them, and opens again to let them out in pieces.
class SphericalShip : public ItemController {
 public:
  static void Describe(engine::Class<SphericalShip>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;
  void PlacementCompleted() override;
  void OnTriggerBegin(engine::Collider& other) override;
  /// Starts a run, unless one is under way. The energy is spent at its end.
  void Active() override;
  /// Destroys all that it has caught.
  void OnEndTime();

  engine::Ref<engine::Object> pivotHole;
  float pullForce = 1000;
  std::vector<engine::Ref<BodyPath>> BodyPaths;
  /// Shown from the end of a run until it is ready for the next.
  engine::Ref<engine::Object> hutObj;
  /// The lid, and the seconds that it takes to open or shut: under 2.5, or a run outlasts its time.
  engine::Ref<engine::Object> lib;
  float timeLibOpen = 0;
  /// The trigger that catches.
  engine::Ref<engine::Collider> collider2D;
  engine::Ref<engine::ParticleEmitter> particleSmoke;
  engine::Ref<engine::Object> body;
  engine::Sound shakeSound;

 private:
  engine::Routine ShakeApart();
  void Reset();

  bool _canActive = false;
};
