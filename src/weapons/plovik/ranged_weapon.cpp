/*
 * Adds the panel's tuning and the item count to the shared firearm. Aimed fire enters through
 * Shoot, which marks the weapon as shooting before CreatBullet runs the whole shot; arrows take
 * the shorter way through CreatBulletArrow.
 */
#include "weapons/plovik/ranged_weapon.h"

#include "controls/plovik/item_bar_controller.h"
#include "controls/plovik/selectable_object.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"
#include "weapons/bullet.h"

namespace Plovik {

void RangedWeapon::Describe(engine::Class<RangedWeapon>& c) {
  c.Base<weapons::RangedWeapon>()
      .Field("bulletSizeOffset", &RangedWeapon::bulletSizeOffset)
      .Field("bulletSpeedOffset", &RangedWeapon::bulletSpeedOffset)
      .Field("shootDuraionOffset", &RangedWeapon::shootDuraionOffset);
}

void RangedWeapon::OnStart() {
  weapons::RangedWeapon::OnStart();
  if (id.empty()) id = object().name;
  ItemBarController::AddItem(id, 1);
  counted_ = true;
}

void RangedWeapon::OnDestroy() {
  if (counted_) ItemBarController::AddItem(id, -1);
}

bool RangedWeapon::IsFrozen() const { return SelectableObject::IsFrozen(*this); }

void RangedWeapon::Shoot() {
  ActiveShooting();
  CreatBullet();
}

void RangedWeapon::CreatBullet() {
  // Without a muzzle the whole shot is dropped, sound and recoil included.
  if (!shootPoint) return;
  EjectCasing();
  PlayShootSound();
  EmitShootEffects();
  const auto projectile = Launch();
  // A projectile with no Bullet, such as a rocket, is launched without this setup.
  if (const auto shot = projectile ? projectile->Get<weapons::Bullet>() : nullptr) {
    shot->Setup(maxTarget, damage, bulletForce);
  }
  Vibration();
}

void RangedWeapon::CreatBulletArrow(engine::Object* visibleArrow, float destroyTime) {
  const auto arrow = LaunchArrow();
  if (!arrow) return;
  if (visibleArrow != nullptr) visibleArrow->SetActive(false);
  // Only the Bullet component goes after the delay, and the arrow itself stays; an arrow without
  // one is destroyed whole.
  if (const auto head = arrow->Get<weapons::Bullet>()) {
    head->Remove(destroyTime);
  } else {
    arrow->Destroy(destroyTime);
  }
}

void RangedWeapon::TuneParticles(engine::ParticleEmitter& particles, float speed) const {
  // Set from the speed passed in, so repeated calls do not compound: 10 at an offset of 1.5 gives
  // 15 each time.
  particles.speed = speed * bulletSpeedOffset;
  particles.object().SetLocalScale({bulletSizeOffset, bulletSizeOffset});
}

}  // namespace Plovik
