/*
 * Sorts what a bullet meets into surfaces that stop it and targets that it can harm. A surface
 * gets a brief effect and ends the matter; other targets pass through every kind of hit in turn,
 * and FinishHit closes. BulletGatling filters some touches out before they get that far.
 */
#include "weapons/plovik/bullet.h"

#include "creatures/plovik/animal_body.h"
#include "engine/physics/contact.h"

using namespace engine;

namespace Plovik {
namespace {

constexpr float kSurfaceEffectSeconds = 0.5F;
constexpr float kMaterialEffectSeconds = 2;

bool StopsBullets(const Object& target) {
  return target.tag == "Ground" || target.tag == "Material" || target.tag == "Weapon" ||
         target.Get<weapons::BulletBlocker>();
}

}  // namespace

void Bullet::HitTarget(Collider& target) {
  // Counted before the sorting, so a surface uses up a hit as well.
  --targetHitCount;
  if (StopsBullets(target.object())) {
    ShowHitFor(target, kSurfaceEffectSeconds);
    StopUnlessBouncing();
    return;
  }
  if (HitMaterial(target)) ShowHitFor(target, kMaterialEffectSeconds);
  HitCreature(target.object(), target.ClosestPoint(Position()), object().Right(), bulletForce);
  HitBreakable(target);
  HitLimb(target);
  Ignite(target);
  FinishHit();
}

void Bullet::ShowHitFor(const Collider& target, float seconds) {
  // ShowHit may give no effect, and then there is nothing to remove.
  if (const auto effect = ShowHit(target)) effect->Destroy(seconds);
}

// Only triggers skip weapons and only solid contacts skip the ground; the opposite pairs still
// count as hits.
void BulletGatling::OnTriggerBegin(Collider& other) {
  if (other.object().tag != "Weapon") Bullet::OnTriggerBegin(other);
}

void BulletGatling::OnContactBegin(const Contact& contact) {
  if (contact.other.object().tag != "Ground") Bullet::OnContactBegin(contact);
}

}  // namespace Plovik
