/*
 * Carries what bullets of both sets share: their setup, the entry from triggers and contacts, and
 * the separate parts of a hit. Both entries lead to `HitTarget`, where a subclass combines the
 * parts and can close with `FinishHit`. `targetHitCount` and `useReflect` decide whether the
 * bullet goes on; nothing in this class lowers the count after `Setup`.
 */
#include "weapons/bullet.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "body/material.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "weapons/fire_active_object.h"

using namespace engine;

namespace weapons {
namespace {
constexpr float kBounceSpeed = 60;
/// Far enough back along the flight to lie outside anything that can be hit.
constexpr float kLookBack = 50;
}  // namespace

void Bullet::Describe(Class<Bullet>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("bulletForce", &Bullet::bulletForce)
      .Field("bulletHit", &Bullet::bulletHit)
      .Field("targetHitCount", &Bullet::targetHitCount)
      .Field("lifeTime", &Bullet::lifeTime)
      .Field("useCollision", &Bullet::useCollision)
      .Field("useReflect", &Bullet::useReflect);
}

void Bullet::Setup(int targetCount, int _damage, float force) {
  targetHitCount = targetCount;
  damage = _damage;
  bulletForce = force;
  // `lifeTime` is not an argument, so it must have its value before this call.
  object().Destroy(lifeTime);
}

Vec2 Bullet::GetHitPoint(const Collider& col, Vec2 pos, Vec2 direction) {
  // Looks from far behind, as the bullet may already be inside. At (2, 0), flying along +x, it
  // looks from (-48, 0), so a box from x = 1 to x = 5 gives its near face at x = 1.
  return col.ClosestPoint(pos - direction * kLookBack);
}

void Bullet::OnTriggerBegin(Collider& other) { HitTarget(other); }

void Bullet::OnContactBegin(const Contact& contact) {
  if (!useCollision) return;
  // Stored before `HitTarget`, because `Bounce` may run within that call and has no contact to
  // ask.
  lastRelativeVelocity = contact.relativeVelocity;
  lastNormal = contact.normal;
  HitTarget(contact.other);
}

void Bullet::OnDestroy() {
  // A bullet that ends with hits left, for instance when its time is up, shows the effect where it
  // is. The unloading test keeps teardown from creating new objects.
  if (targetHitCount > 0 && !IsUnloading()) Instantiate(bulletHit, Position());
}

bool Bullet::HitMaterial(Collider& target) {
  const auto material = target.Get<body::MaterialBase>();
  if (!material) return false;
  const Vec2 axis = object().Right();
  Push(target, Position());
  material->Shoot(axis * bulletForce, target.ClosestPoint(Position()), -axis);
  StopUnlessBouncing();
  return true;
}

bool Bullet::HitBreakable(Collider& target) {
  const auto breakable = target.Get<body::Breakable>();
  if (!breakable) return false;
  const Vec2 axis = object().Right();
  Push(target, Position());
  StopUnlessBouncing();
  breakable->ShootToBody(target.ClosestPoint(Position()), axis * bulletForce, -axis);
  return true;
}

bool Bullet::HitLimb(Collider& target) {
  const auto limb = target.Get<body::Limb>();
  if (!limb) return false;
  const Vec2 axis = object().Right();
  Push(target, Position());
  // The entry point is used here and not the closest point, so that the wound lies on the side
  // that the bullet came from.
  limb->TakeHit(this, body::BulletHit{GetHitPoint(target, Position(), axis), axis});
  return true;
}

void Bullet::Ignite(Collider& target) {
  if (const auto flammable = target.Get<IFireActiveObject>()) flammable->Active();
}

void Bullet::Push(Collider& target, Vec2 point) {
  // Applied at the point and not at the centre, so an off-centre hit also turns the target.
  if (const auto body = target.Get<RigidBody>()) body->AddForceAt(object().Right() * bulletForce, point);
}

Ref<Object> Bullet::ShowHit(const Collider& target) {
  // Turned half round from the flight: a bullet flying right gets an effect that faces left.
  return Instantiate(bulletHit, target.ClosestPoint(Position()), (-object().Right()).Angle());
}

void Bullet::StopUnlessBouncing() {
  if (!useReflect) object().Destroy();
}

void Bullet::FinishHit() {
  if (useReflect) Bounce();
  // A solid bullet that cannot bounce ends at its first hit, even with 3 hits left. Others go on
  // until the count is used up.
  if (targetHitCount <= 0 || (useCollision && !useReflect)) object().Destroy();
}

// Flying along (10, -10) onto a floor gives a relative velocity of (-10, 10) and a normal of (0,
// 1). Mirroring flips x, giving (10, 10), which is then scaled to a speed of 60, however fast the
// bullet came in.
void Bullet::Bounce() {
  // The relative velocity runs against the flight, so mirroring it on the normal gives the way out.
  const Vec2 wayOut = Reflect(lastRelativeVelocity, lastNormal.Perpendicular());
  if (const auto body = Get<RigidBody>()) body->SetVelocity(wayOut.Normalized() * kBounceSpeed);
}

}  // namespace weapons
