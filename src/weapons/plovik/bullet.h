#pragma once

#include "weapons/bullet.h"

namespace Plovik {

class BulletBlocker : public weapons::BulletBlocker {};

/// A Plovik bullet. The ground and other weapons stop it, and it kills creatures.
class Bullet : public weapons::Bullet {
 protected:
  void HitTarget(engine::Collider& target) override;

 private:
  void ShowHitFor(const engine::Collider& target, float seconds);
};

/// Passes through weapons, and skips along the ground.
class BulletGatling : public Bullet {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace Plovik
