/*
 * Adds an exempt object to the shared bullet and sets the order in which a hit is worked out.
 * Setup stores the exemption, and both collision handlers drop that object before the base class
 * sees it.
 */
#include "weapons/kelmar/bullet.h"

#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Kelmar {

void Bullet::Describe(Class<Bullet>& c) { c.Base<weapons::Bullet>().Field("igroneObject", &Bullet::igroneObject); }

void Bullet::Setup(int targetCount, int _damage, float force, Object* _igroneObject) {
  igroneObject = _igroneObject;
  weapons::Bullet::Setup(targetCount, _damage, force);
}

void Bullet::OnTriggerBegin(Collider& other) {
  if (&other.object() != igroneObject) weapons::Bullet::OnTriggerBegin(other);
}

void Bullet::OnContactBegin(const Contact& contact) {
  if (&contact.other.object() != igroneObject) weapons::Bullet::OnContactBegin(contact);
}

void Bullet::HitTarget(Collider& target) {
  // Counted once for each target, although the tests below do not exclude one another: a target
  // that is both material and breakable is hit as both.
  --targetHitCount;
  if (HitMaterial(target)) ShowHit(target);
  if (HitBreakable(target)) ShowHit(target);
  if (target.Get<weapons::BulletBlocker>()) {
    ShowHit(target);
    StopUnlessBouncing();
  }
  if (HitLimb(target)) ShowHit(target);
  Ignite(target);
  FinishHit();
}

}  // namespace Kelmar
