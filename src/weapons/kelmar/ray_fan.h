#pragma once

#include "weapons/kelmar/explosives.h"

namespace Kelmar {

/// Blasts by rays cast evenly around it. Only what a ray meets first is hit, so walls and bodies give cover.
class RayFan : public Explosives {
 public:
  void ExplosivesActive() override;

 protected:
  /// Removes its own collider, then hurts and pushes the limbs and breaks the props that the rays meet.
  void CastFan(engine::LayerMask layers);
};

/// Goes off by its timer or a chain.
class Grenade : public RayFan {};

/// A launcher's rocket: its trigger sets it off.
class RPGBullet : public RayFan {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Goes off the moment it appears.
class VFX_LightningSlam : public RayFan {
 public:
  void OnStart() override { ExplosivesActive(); }
};

/// Goes off on its first contact.
class LightingBallKM : public RayFan {
 public:
  void OnContactBegin(const engine::Contact& /*contact*/) override { ExplosivesActive(); }
};

}  // namespace Kelmar
