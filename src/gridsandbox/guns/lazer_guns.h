#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/guns/ranged_wall_controller.h"

/// Fires a ray that hurts every limb on its line, walls or not, and bounces off the room.
class LazerGun : public RangedWallController {
 public:
  static void Describe(engine::Class<LazerGun>& c);

  void Active() override;

  engine::Sound shotSound;
  engine::Ref<engine::Object> shotPoint;
  /// Carries a `lazerBeam`.
  engine::Template m_lazerBeam;

 private:
  static constexpr int maxReflex = 3;

  /// `ignored` is the surface that a reflection starts on.
  void DoLazer(engine::Vec2 start, engine::Vec2 direction, const engine::Object* ignored);

  int hitCount = 0;
};

/// Fires bolts that bring their own damage, and never lets go of a target.
class LazerGun2 : public RangedWallController {
 public:
  static void Describe(engine::Class<LazerGun2>& c);

  void Active() override;

  engine::Ref<engine::Object> shotPoint;
  engine::Sound shotSound;
  engine::Template bullet;
  float shotForce = 0;

 private:
  bool KeepsTargetAt(float /*distance*/) const override { return true; }
};
