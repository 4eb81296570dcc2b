/*
 * Fires one bullet from each muzzle that the concrete gun lists, and settles what a bullet does on
 * contact. A shot spends energy once, however many barrels it has, while each bullet gets its own
 * damage draw from `LaunchBullet` and delivers it when it touches a limb.
 */
#include "gridsandbox/guns/machine_guns.h"

#include "body/grid/body_path.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace grid {

void MachineGun::Describe(Class<MachineGun>& c) {
  c.Base<RangedWallController>()
      .Field("bullet", &MachineGun::bullet)
      .Field("shotSound", &MachineGun::shotSound)
      .Field("shotForce", &MachineGun::shotForce)
      .Field("shotEffect", &MachineGun::shotEffect)
      .Field("m_anim", &MachineGun::m_anim);
}

void MachineGun::Active() {
  RangedWallController::Active();
  shotEffect->Play();
  if (m_anim) m_anim->SetTrigger("shot");
  for (const auto& muzzle : Muzzles()) {
    LaunchBullet(bullet, *muzzle, shotForce);
    PlayEffectSound(shotSound);
  }
}

}  // namespace grid

void MachineGunController::Describe(Class<MachineGunController>& c) {
  c.Base<MachineGun>().Field("shotPoint", &MachineGunController::shotPoint);
}

void MachineGunController2::Describe(Class<MachineGunController2>& c) {
  c.Base<MachineGun>().Field("shotPoints", &MachineGunController2::shotPoints);
}

void MachineBullet::Describe(Class<MachineBullet>& c) {
  c.Base<Bullet>()
      .Field("impactPrefap", &MachineBullet::impactPrefap)
      .Field("targetCount", &MachineBullet::targetCount)
      .Field("force", &MachineBullet::force);
}

// The `IsDoomed` test drops contacts that still arrive after `Destroy`, so that a spent bullet
// hurts nobody beyond its `targetCount`.
void MachineBullet::OnTriggerBegin(Collider& other) {
  // Walkers and traps are surrounded by unseen sensors.
  if (other.IsTrigger() || IsDoomed()) return;
  const auto limb = other.Get<BodyPath>();
  if (!limb) {
    // The impact faces back along the flight: a bullet going right leaves one that is turned to
    // the left.
    Instantiate(impactPrefap, Position(), (-object().Right()).Angle());
    object().Destroy();
    return;
  }
  const Vec2 point = other.ClosestPoint(Position());
  grid::Push(*limb, object().Right() * force);
  limb->currentState->AttackToBody(point, point - Position(), damage, level);
  // With 3, two limbs leave 2 and then 1, and the third ends the bullet. Parts of the same ragdoll
  // count separately.
  if (--targetCount <= 0) object().Destroy();
}
