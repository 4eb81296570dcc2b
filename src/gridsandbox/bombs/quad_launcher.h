#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/vehicles/vehicle.h"

/// The four-barrel launcher: fires one salvo of shells at a limb, and is spent.
class QuadLauncher : public GroundVehicle {
 public:
  static void Describe(engine::Class<QuadLauncher>& c);

  void UpdateControlelr() override;
  /// Starts the salvo, the first time. The longer `way` is, the harder the shells are thrown.
  void Attack(engine::Vec2 way);

  /// Seconds of running before it fires.
  float TimeDeLayShoot = 3;
  float Force = 0;
  /// Seconds between shells.
  float duation = 0;
  int bulletTotal = 0;
  engine::Ref<engine::Object> shotPoint;
  engine::Sound shotSound;

 private:
  engine::Routine Salvo(engine::Vec2 way);

  engine::Template Bullet;
  /// The shells in the barrels.
  engine::Ref<engine::Object> BulletVisual;
  float _timer = 0;
  bool _isShoot = false;
};
