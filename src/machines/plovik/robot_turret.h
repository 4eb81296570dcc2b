#pragma once

#include <vector>

#include "body/take_damage_behavior.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleEmitter;
}

namespace Plovik {

/// One gun of a turret.
class RoboAttack : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<RoboAttack>& c);

  virtual void CreatBullet(engine::Vec2 direction);
  /// A new burst begins.
  virtual void RestData() {}

  engine::Ref<engine::Object> shootPoint;
  engine::Ref<engine::ParticleEmitter> cartouchFX;
  std::vector<engine::Ref<engine::ParticleEmitter>> shootEffects;
  engine::Sound shootSound;
  /// A bullet that gets this gun's strength; without one, `bullet` is fired as it is.
  engine::Template bulletPrefab;
  engine::Template bullet;
  int maxTarget = 1;
  float bulletForce = 1000;
  float bulletSpeed = 20;

 protected:
  float bulletSizeOffset = 1;
  float bulletSpeedOffset = 1;
};

class RobotAuto : public RoboAttack {};

/// Fires once a burst.
class RobotRpg : public RoboAttack {
 public:
  void CreatBullet(engine::Vec2 direction) override;
  void RestData() override { isShooted = false; }

 private:
  bool isShooted = false;
};

/// Turns toward a living ragdoll and fires all its guns in bursts. Without a target its cycle holds.
class RobotController : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<RobotController>& c);
  void OnWake() override { robotAttacks = GetAllInTree<RoboAttack>(); }
  void OnFrame() override;

  /// Part of the first living ragdoll found in range, which need not be the nearest.
  engine::Ref<engine::Object> FindCharacterNearest() const;
  void Attack();
  void Shoot() { Attack(); }
  void ResetAttack();
  /// Moves it on by one frame's worth. It never does so by itself.
  void MoveDuringWait();

  engine::Ref<engine::Object> shootPoint;
  engine::LayerMask mask;
  /// Seconds since the last volley, and between volleys.
  float deltaShoot = 0;
  float shootDuration = 0.5F;
  float moveSpeed = 5;
  engine::Vec2 moveDirection = engine::kRight;

 protected:
  /// Divides `shootDuration`.
  float shootDuraionOffset = 1;

 private:
  engine::Routine Rotation(engine::Vec2 target);
  void Pause();
  void Burst();

  std::vector<engine::Ref<RoboAttack>> robotAttacks;
  bool isShooting = true;
  float shootTimer = 0;
  float waitTimer = 0;
  engine::RoutineHandle rotation;
  engine::Vec2 direc;
};

}  // namespace Plovik
