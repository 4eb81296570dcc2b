#pragma once

#include "creatures/titans/titan.h"
#include "creatures/titans/winged.h"

namespace engine {
class ParticleEmitter;
}

namespace titans {

/// Walks with one gun. Its skill lifts it into the air, where it waits for a limb to come within reach, fires six heavy
/// shots, and then turns every ragdoll into a skeleton.
template <class Base>
class WingedGunner : public Base, public Winged {
 public:
  static void Describe(engine::Class<WingedGunner>& c);
  WingedGunner() { this->rightArmRest_ = kRightArmRest; }

  void Initialized() override;
  void Move(engine::Vec2 stick) override;
  void Arm(engine::Vec2 stick) override;
  void AttackSkill1() override;
  void OnStep() override;
  /// The climax of the skill on its own.
  void StartUnlti() { this->SkeletonCharactor(); }
  /// It hovers, its controls hidden, until a limb comes within reach: for as long as the player likes.
  bool IsWaitingForTarget() const { return isHole && !currentTarget; }

  /// Shots leave along the limb that carries this point.
  engine::Ref<engine::Object> shotPointLeft;
  engine::Ref<engine::ParticleEmitter> muzzleLeft;
  engine::Template bullet;
  engine::Template ultraBullet;
  float shotForce = 0;
  engine::Sound shotSound;
  /// Seconds between shots, and of the flight to the hovering point.
  float duationAtt = 0;
  float TimeUnlti = 3;
  engine::Ref<engine::ParticleEmitter> Aura;

 protected:
  virtual engine::Vec2 HoverPoint() const = 0;
  /// It begins to hover with no limb in reach, or has found one.
  virtual void OnWaiting(bool /*waiting*/) {}
  virtual void OnAuraLit() {}

 private:
  static constexpr float kRightArmRest = -50;

  void DelayShoot();
  void StartShoot(const engine::Template& projectile);
  engine::Routine StartMoveToCenter();
  void AimAtTarget();
  engine::Routine ShootUltra();

  float timeShoot = 0;
  /// It is held at `EndPos`.
  bool isHole = false;
  engine::Vec2 EndPos;
  engine::Ref<body::LimbBase> currentTarget;
  /// The right arm follows the target.
  bool Follow = false;
  bool canShootUltra = false;
};

}  // namespace titans
