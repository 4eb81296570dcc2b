#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/guns/ranged_wall_controller.h"

namespace engine {
class ParticleEmitter;
}

namespace grid {

/// A wall gun that fires armed rockets.
class RocketGun : public RangedWallController {
 public:
  static void Describe(engine::Class<RocketGun>& c);

  /// Carries an `Explosive`.
  engine::Template bullet;
  engine::Sound shotSound;
  float shotForce = 0;

 protected:
  void FireRocket(const engine::Object& from, engine::ParticleEmitter* flash);
};

}  // namespace grid

/// Fires one rocket a shot.
class RocketController : public grid::RocketGun {
 public:
  static void Describe(engine::Class<RocketController>& c);

  void Active() override;

  engine::Ref<engine::Object> shotPoint;
  engine::Ref<engine::ParticleEmitter> muzzle;
};

/// Fires a volley: one rocket from each of its tubes, for the energy of one shot.
class RocketController2 : public grid::RocketGun {
 public:
  static void Describe(engine::Class<RocketController2>& c);

  void Active() override;

  engine::Ref<engine::ParticleEmitter> muzzles;

 private:
  engine::Routine Volley();

  std::vector<engine::Ref<engine::Object>> shotPoints;
};
