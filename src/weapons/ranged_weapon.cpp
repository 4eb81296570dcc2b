/*
 * Aims and fires a held weapon with two fingers. Touch handlers keep firstHold and secondHold;
 * each frame FollowFingers turns the weapon along the line between the fingers, and FireAtCadence
 * calls Shoot when the fire duration has passed. ActiveShooting marks aimed fire, which lasts
 * until EndAimedFire. After that the weapon keeps its aim for three seconds, and then its
 * constraints are released. Launch and the small effect methods are the parts from which derived
 * weapons put their shots together.
 */
#include "weapons/ranged_weapon.h"

#include "controls/grab_tool.h"
#include "controls/item_bar.h"
#include "controls/sandbox_sounds.h"
#include "controls/touch_dispatcher.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "weapons/muzzle.h"

using namespace engine;
using controls::GrabTool;
using controls::TouchDispatcher;

namespace weapons {
namespace {
constexpr float kKeepAimSeconds = 3;
/// The next round shows this long before it can be fired.
constexpr float kReloadLead = 0.1F;
}  // namespace

void RangedWeapon::Describe(Class<RangedWeapon>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("rigid", &RangedWeapon::rigid)
      .Field("shootPoint", &RangedWeapon::shootPoint)
      .Field("shootDuration", &RangedWeapon::shootDuration)
      .Field("bulletForce", &RangedWeapon::bulletForce)
      .Field("bulletSpeed", &RangedWeapon::bulletSpeed)
      .Field("bullet", &RangedWeapon::bullet)
      .Field("vibration", &RangedWeapon::vibration)
      .Field("deltaShoot", &RangedWeapon::deltaShoot)
      .Field("maxTarget", &RangedWeapon::maxTarget)
      .Field("shootEffects", &RangedWeapon::shootEffects)
      .Readout("isShoting", &RangedWeapon::isShoting)
      .Field("cartouchFX", &RangedWeapon::cartouchFX)
      .Field("notDelay", &RangedWeapon::notDelay)
      .Field("isFreeTransform", &RangedWeapon::isFreeTransform)
      .Field("shootSound", &RangedWeapon::shootSound)
      .Operation("SingleShoot", &RangedWeapon::SingleShoot);
}

void RangedWeapon::OnWake() {
  if (!rigid) rigid = Get<RigidBody>();
}

void RangedWeapon::OnStart() {
  Initialize();
  // These come after the grab tool's handlers, so it has taken or released its body by the time they run.
  if (const auto touch = TouchDispatcher::Current()) {
    touch->FirstPointDown.Add(this, &RangedWeapon::FirstPointDown);
    touch->SecondPointDown.Add(this, &RangedWeapon::SecondPointDown);
    touch->FirstPointUp.Add(this, &RangedWeapon::FirstPointUp);
    touch->SecondPointUp.Add(this, &RangedWeapon::SecondPointUp);
  }
}

void RangedWeapon::OnFrame() {
  if (FollowFingers()) FireAtCadence();
  // The timer runs while the weapon is idle too, so one that has rested long enough fires in its
  // first aimed frame.
  deltaShoot += FrameTime();
}

bool RangedWeapon::ISGrabbing() const {
  const auto tool = GrabTool::Current();
  // Testing rigid keeps a weapon without a body from matching a tool that holds nothing.
  return tool && rigid && tool->holdingObject == rigid;
}

void RangedWeapon::FirstPointDown(Vec2 /*pos*/) {
  if (ISGrabbing() && !IsFrozen()) firstHold = true;
}

void RangedWeapon::SecondPointDown(Vec2 /*pos*/) {
  if (ISGrabbing()) secondHold = true;
}

void RangedWeapon::FirstPointUp(Vec2 pos) {
  if (!ISGrabbing()) return;
  firstHold = false;
  // The place where this finger lifted becomes the pivot around which the remaining finger aims.
  // During aimed fire the hold is kept, and SecondPointUp ends it instead.
  lastArmPoint = TouchDispatcher::GetWorldPos(pos);
  if (!isShoting) GrabTool::Current()->UnHold(rigid);
}

void RangedWeapon::SecondPointUp(Vec2 /*pos*/) {
  if (!ISGrabbing()) return;
  secondHold = false;
  EndAimedFire();
  // With the first finger still down, the weapon stays in the hand and only the firing stops.
  if (!firstHold) GrabTool::Current()->UnHold(rigid);
}

void RangedWeapon::EndGrab(Vec2 /*pos*/) {
  // The fingers' own handlers pass over a weapon that is no longer held.
  firstHold = secondHold = false;
  EndAimedFire();
  // Overrides the three seconds that EndAimedFire has just granted, so a weapon that is let go
  // swings freely at once.
  FreeTransform();
}

bool RangedWeapon::FollowFingers() {
  if (!secondHold || !ISGrabbing()) {
    CountDownToFreeSwing();
    return false;
  }
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  const Vec2 firstPoint = touch.firstPointInWorldPoint();
  if (firstHold || !isShoting) {
    lastArmPoint = firstPoint;
    PointAlong(touch.secondPointInWorldPoint() - firstPoint);
  } else {
    // The dispatcher reports the remaining finger as the first.
    PointAlong(firstPoint - lastArmPoint);
  }
  return true;
}

void RangedWeapon::PointAlong(Vec2 aim) {
  // Physics must not turn the weapon while the fingers aim it; ReleaseConstraints undoes this
  // later.
  rigid->SetFreezeRotation(true);
  if (aim.IsZero()) return;  // As in the frame in which the first finger lifts.
  const Vec2 scale = object().LocalScale();
  // A weapon mirrored in x points along its negative axis, so the aim is reversed for it. With
  // scale.x at -1 and an aim of (2, 0), the axis is (-2, 0), the angle is 180 degrees and scale.y
  // turns negative, which leaves the barrel pointing right and the right way up.
  const Vec2 axis = aim * Sign(scale.x);
  // Taking the absolute value first keeps the flip from toggling from frame to frame.
  if (isShoting) object().SetLocalScale({scale.x, std::abs(scale.y) * Sign(axis.x)});
  object().SetAngle(axis.Angle());
}

void RangedWeapon::CountDownToFreeSwing() {
  // Set by FreeTransform, this stops the countdown from releasing the body again in every idle
  // frame.
  if (isFreeTransform) return;
  if (dropDelta > 0) {
    dropDelta -= FrameTime();
  } else {
    FreeTransform();
  }
}

bool RangedWeapon::FireAtCadence() {
  // With notDelay set, every frame of aiming fires. The result tells the caller whether a shot
  // went off, which a charging weapon needs to know.
  if (!notDelay && deltaShoot <= GetCurrentFireDuration()) return false;
  Shoot();
  deltaShoot = 0;
  return true;
}

// Each Shoot has to begin with this: without isShoting, EndAimedFire returns early and StopShoot
// is not called.
void RangedWeapon::ActiveShooting() {
  isFreeTransform = false;
  isShoting = true;
  if (const auto tool = GrabTool::Current()) tool->KeepHold(rigid);
  controls::ClearSelectedItem();
}

void RangedWeapon::EndAimedFire() {
  if (!isShoting) return;
  StopShoot();
  isShoting = false;
  dropDelta = kKeepAimSeconds;
}

void RangedWeapon::FreeTransform() {
  ReleaseConstraints();
  isFreeTransform = true;
}

void RangedWeapon::ReleaseConstraints() {
  // A weapon that is frozen in place keeps its constraints, whichever path leads here.
  if (rigid && !IsFrozen()) rigid->SetFreezeAll(false);
}

Ref<Object> RangedWeapon::Launch() {
  if (!shootPoint) return nullptr;
  // A bulletSpeed of 20 at an offset of 1.5 launches at 30. The size offset then replaces the
  // projectile's own scale rather than multiplying it.
  const Ref<Object> projectile = LaunchFrom(*shootPoint, bullet, bulletSpeed * bulletSpeedOffset);
  if (projectile) projectile->SetLocalScale({bulletSizeOffset, bulletSizeOffset});
  return projectile;
}

Ref<Object> RangedWeapon::LaunchArrow() {
  const Ref<Object> arrow = Launch();
  // Nothing launched means no sound and no kick. Past this line shootPoint is known to be set,
  // since Launch returns null without it.
  if (!arrow) return nullptr;
  PlayShootSound();
  if (rigid) rigid->AddForceAt({0, vibration}, shootPoint->Position());
  return arrow;
}

void RangedWeapon::Vibration() {
  if (rigid && shootPoint) Recoil(*rigid, vibration, shootPoint->Position());
}

void RangedWeapon::EmitShootEffects() { EmitEach(shootEffects); }

void RangedWeapon::EjectCasing(int count) {
  if (cartouchFX) cartouchFX->Emit(count);
}

void RangedWeapon::AnimateShot() {
  if (const auto animator = Get<Animator>()) animator->SetTrigger("shoot");
}

void RangedWeapon::PlayShootSound() {
  if (shootSound) controls::PlayFXSound(shootSound);
}

Routine RangedWeapon::Reload(Ref<Object> round) {
  if (round) round->SetActive(false);
  // With a shootDuration of 1, the round stays hidden for 0.9 seconds. It is tested again
  // afterwards because it may have been destroyed during the wait.
  co_await Seconds(shootDuration - kReloadLead);
  if (round) round->SetActive(true);
}

}  // namespace weapons
