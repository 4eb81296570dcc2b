#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/guns/bullet.h"
#include "gridsandbox/guns/ranged_wall_controller.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace grid {

/// What the two machine guns share.
class MachineGun : public RangedWallController {
 public:
  static void Describe(engine::Class<MachineGun>& c);

  void Active() override;

  engine::Template bullet;
  engine::Sound shotSound;
  float shotForce = 0;
  engine::Ref<engine::ParticleEmitter> shotEffect;
  /// Optional; gets the trigger "shot".
  engine::Ref<engine::Animator> m_anim;

 protected:
  virtual std::vector<engine::Ref<engine::Object>> Muzzles() const = 0;
};

}  // namespace grid

/// Fires one bullet at a time.
class MachineGunController : public grid::MachineGun {
 public:
  static void Describe(engine::Class<MachineGunController>& c);

  engine::Ref<engine::Object> shotPoint;

 private:
  std::vector<engine::Ref<engine::Object>> Muzzles() const override { return {shotPoint}; }
};

/// Fires all its barrels at once.
class MachineGunController2 : public grid::MachineGun {
 public:
  static void Describe(engine::Class<MachineGunController2>& c);

  std::vector<engine::Ref<engine::Object>> shotPoints;

 private:
  std::vector<engine::Ref<engine::Object>> Muzzles() const override { return shotPoints; }
};

/// Goes through `targetCount` limbs; anything else that is solid stops it.
class MachineBullet : public Bullet {
 public:
  static void Describe(engine::Class<MachineBullet>& c);

  void OnTriggerBegin(engine::Collider& other) override;

  engine::Template impactPrefap;
  int targetCount = 3;
  float force = 1000;
};
