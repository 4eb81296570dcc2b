#pragma once

#include "body/take_damage_behavior.h"
#include "engine/scene/template.h"

namespace weapons {

/// Marks an object at which bullets stop.
class BulletBlocker : public engine::Component {};

/// A projectile that flies along its own +x and hurts, pushes, breaks and lights what it meets.
class Bullet : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<Bullet>& c);

  /// Gives it its weapon's strength, and starts its `lifeTime`.
  void Setup(int targetCount, int _damage, float force);
  /// Where something at `pos`, flying along `direction`, entered the collider.
  static engine::Vec2 GetHitPoint(const engine::Collider& col, engine::Vec2 pos, engine::Vec2 direction);

  body::DamageBranch Branch() const override { return body::DamageBranch::kBullet; }
  void OnTriggerBegin(engine::Collider& other) override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnDestroy() override;

  float bulletForce = 0;
  engine::Template bulletHit;
  /// The hits that it has left.
  int targetHitCount = 3;
  float lifeTime = 1;
  /// Solid contacts count as hits too, and end it unless it bounces.
  bool useCollision = false;
  bool useReflect = false;

 protected:
  virtual void HitTarget(engine::Collider& target) = 0;

  // --- The parts of a hit. Those that answer do nothing, and say false, when the target is not of their kind. ---

  bool HitMaterial(engine::Collider& target);
  bool HitBreakable(engine::Collider& target);
  bool HitLimb(engine::Collider& target);
  static void Ignite(engine::Collider& target);
  void Push(engine::Collider& target, engine::Vec2 point);
  /// The hit effect, on the target and facing back; none without one.
  engine::Ref<engine::Object> ShowHit(const engine::Collider& target);
  void StopUnlessBouncing();
  /// Bounces, flies on or ends.
  void FinishHit();

 private:
  void Bounce();

  engine::Vec2 lastRelativeVelocity;
  engine::Vec2 lastNormal;
};

}  // namespace weapons
