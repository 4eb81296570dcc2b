#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/guns/ranged_wall_controller.h"

namespace grid {

/// A gun that gathers a ball at its muzzle before it lets go of it.
class ChargingGun : public RangedWallController {
 public:
  static void Describe(engine::Class<ChargingGun>& c);

  engine::Template bullet;
  engine::Ref<engine::Object> shotPoint;
  engine::Sound shotSound;
  float shotForce = 0;

 protected:
  engine::Routine ChargeAndFire(engine::Template glow, float seconds);
  /// Gives the ball that was just launched its damage.
  virtual void Arm(engine::Object& ball) const = 0;
};

}  // namespace grid
