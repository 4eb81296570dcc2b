#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class BodyPath;
class ItemController;

namespace grid {

/// What every explosion of the grid room is made of: a fan of short rays, an effect and a sound.
class FanBlast : public engine::Component {
 public:
  /// Where one ray met a body part.
  struct Hit {
    engine::Ref<BodyPath> part;
    engine::Vec2 point;
    engine::Vec2 normal;
    engine::Vec2 direction;
  };

  static void Describe(engine::Class<FanBlast>& c);

  /// Goes off.
  virtual void DoExplosive() = 0;
  /// Its end: the effect, the sound and its own removal.
  virtual void DestroyOject();

  /// The owner, or none.
  engine::Ref<ItemController> controller;
  engine::Template explosionEffect;
  engine::Sound exploisionClip;
  /// For the kinds that blast a circle; the fan does not use it.
  float explosionRange = 2;
  /// The push of each ray.
  float exposionForce = 1500;
  int maxRayCount = 30;
  float maxRange = 1;
  engine::LayerMask hitLayer;

 protected:
  static constexpr float kEffectSeconds = 3;

  /// The whole usual blast: takes away its colliders, queues the fan's hits, and queues its end.
  void Detonate(int damage, int coin);

  /// Takes away its colliders, so that no contact sets it off again. False when it has gone off before.
  bool BeginBlast();
  /// One hit for each ray that first meets a body part, counter-clockwise from +x.
  std::vector<Hit> CastFan() const;
  /// Hurts and pushes the part when the main-loop queue next runs, whether or not the blast is still there.
  void PostHit(const Hit& hit, int damage, int coin) const;
  /// Queues `DestroyOject` behind the hits.
  void PostEnd();
  /// An effect where it stands, removed after that long.
  void SpawnEffect(const engine::Template& effect, float seconds = kEffectSeconds) const;
  void PlayBlastSound() const;

 private:
  bool hasGoneOff_ = false;
};

}  // namespace grid
