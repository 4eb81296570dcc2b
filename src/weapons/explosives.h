#pragma once

#include "body/take_damage_behavior.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"

namespace weapons {

/// Something that blasts, once. The sets share its fuse and its falloff, but blast in their own ways.
class Explosives : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<Explosives>& c);

  body::DamageBranch Branch() const override { return body::DamageBranch::kBlast; }
  /// Sets it off.
  virtual void ExplosivesActive() = 0;

  /// The effect of the blast. Whatever burns or dissolves is the work of its particles.
  engine::Template ExplosivesVisual;
  engine::Sound exploisionSound;
  /// Seconds from its start to a blast by its own timer.
  float delayTime = 0;
  /// The push at the centre; it falls to nothing at `maxRange`.
  float force = 10;
  float maxRange = 10;
  /// What sets a rocket off, and what a ray fan sees.
  engine::LayerMask hitLayer{0};
  /// Cleared when the blast begins.
  bool isAlive = true;

 protected:
  /// Clears `isAlive`; true only the first time.
  bool BeginBlast() { return std::exchange(isAlive, false); }
  void ShowVisual() const;
  void PlaySound() const;
  /// 1 at the centre and 0 at `maxRange`.
  float FalloffAt(engine::Vec2 point) const;
  /// The push of the blast at a point, straight away from the centre.
  engine::Vec2 PushAt(engine::Vec2 point) const;
  /// The point of the collider's bounds that is nearest to the centre.
  engine::Vec2 NearestInBounds(const engine::Collider& collider) const;
  bool IsOnHitLayer(const engine::Collider& collider) const;
};

}  // namespace weapons
