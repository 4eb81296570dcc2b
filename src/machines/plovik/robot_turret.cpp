/*
 * Runs a turret that alternates bursts and pauses while a living ragdoll is in sight. Each frame
 * the controller looks for a target, starts a turn if none is under way, and advances either the
 * burst or the pause timer. A turn stores the firing direction, and every volley passes that
 * direction to all the guns collected on waking. The end of a pause resets the guns, which lets
 * those that fire once a burst fire again.
 */
#include "machines/plovik/robot_turret.h"

#include "controls/sandbox_sounds.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"
#include "weapons/bullet.h"
#include "weapons/muzzle.h"

using namespace engine;

namespace Plovik {

constexpr float kSightRange = 20;
constexpr float kAimSeconds = 1;
constexpr float kBurstSeconds = 5;
constexpr float kPauseSeconds = 2;

void RoboAttack::Describe(Class<RoboAttack>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("shootPoint", &RoboAttack::shootPoint)
      .Field("cartouchFX", &RoboAttack::cartouchFX)
      .Field("shootEffects", &RoboAttack::shootEffects)
      .Field("shootSound", &RoboAttack::shootSound)
      .Field("bulletPrefab", &RoboAttack::bulletPrefab)
      .Field("bullet", &RoboAttack::bullet)
      .Field("maxTarget", &RoboAttack::maxTarget)
      .Field("bulletForce", &RoboAttack::bulletForce)
      .Field("bulletSpeed", &RoboAttack::bulletSpeed)
      .Field("bulletSizeOffset", &RoboAttack::bulletSizeOffset)
      .Field("bulletSpeedOffset", &RoboAttack::bulletSpeedOffset);
}

void RoboAttack::CreatBullet(Vec2 direction) {
  // A gun without a shoot point does nothing at all: no casing, sound or flash.
  if (!shootPoint) return;
  if (cartouchFX) cartouchFX->Emit(1);
  controls::PlayFXSound(shootSound);
  weapons::EmitEach(shootEffects);

  // A bullet pushes along its own +x, so that must be the way it flies.
  const auto shot = Instantiate(bulletPrefab ? bulletPrefab : bullet, shootPoint->Position(), direction.Angle());
  shot->SetLocalScale({bulletSizeOffset, bulletSizeOffset});
  if (bulletPrefab) shot->Get<weapons::Bullet>()->Setup(maxTarget, damage, bulletForce);
  // With the default speed of 20 and an offset of 1, a unit direction gives 20 units a second. A
  // shot without a body gets no velocity here.
  if (const auto rigid = shot->Get<RigidBody>()) rigid->SetVelocity(direction * bulletSpeed * bulletSpeedOffset);
}

void RobotRpg::CreatBullet(Vec2 direction) {
  // The exchange sets the flag and returns its old value, so only the first call passes until
  // RestData clears it.
  if (!std::exchange(isShooted, true)) RoboAttack::CreatBullet(direction);
}

void RobotController::Describe(Class<RobotController>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("shootPoint", &RobotController::shootPoint)
      .Field("mask", &RobotController::mask)
      .Field("deltaShoot", &RobotController::deltaShoot)
      .Field("shootDuration", &RobotController::shootDuration)
      .Field("shootDuraionOffset", &RobotController::shootDuraionOffset)
      .Field("moveSpeed", &RobotController::moveSpeed)
      .Field("moveDirection", &RobotController::moveDirection)
      .Operation("Attack", &RobotController::Attack)
      .Operation("Shoot", &RobotController::Shoot)
      .Operation("ResetAttack", &RobotController::ResetAttack)
      .Operation("MoveDuringWait", &RobotController::MoveDuringWait);
}

Ref<Object> RobotController::FindCharacterNearest() const {
  for (const auto& collider : OverlapCircleAll(Position(), kSightRange, mask)) {
    // The collider may belong to a single limb, so the ragdoll is sought among its parents.
    const auto ragdoll = collider->GetInParents<fighters::Ragdoll>();
    if (ragdoll && ragdoll->isAlive) return &collider->object();
  }
  return nullptr;
}

void RobotController::OnFrame() {
  const auto target = FindCharacterNearest();
  if (!target) return;
  // A turn counts as running for its whole wait, so the side and the firing direction are renewed
  // at most about once a second, however fast the target moves.
  if (!rotation.IsRunning()) rotation = Run(Rotation(target->Position()));
  isShooting ? Burst() : Pause();
}

Routine RobotController::Rotation(Vec2 target) {
  const Vec2 size = object().LocalScale();
  // Faces left or right by mirroring, without tilting. The absolute value makes this repeatable: a
  // width of -2 becomes 2 for a target to the right and stays -2 for one to the left.
  object().SetLocalScale({std::abs(size.x) * Sign(target.x - shootPoint->Position().x), size.y});
  // Must follow the mirroring, so that the direction belongs to the new side. Shots go where the
  // shoot point faces, not straight at the target.
  direc = shootPoint->Facing();
  moveDirection = kRight;
  co_await Seconds(kAimSeconds);
}

void RobotController::Pause() {
  waitTimer += FrameTime();
  if (waitTimer < kPauseSeconds) return;
  waitTimer = 0;
  isShooting = true;
  ResetAttack();
}

void RobotController::Burst() {
  // The offset works as a rate: 0.5 seconds with an offset of 2 fires a volley about every 0.25
  // seconds. The time since the last volley is not cleared when a burst ends, so it carries over
  // into the next.
  if (deltaShoot > shootDuration / shootDuraionOffset) {
    Attack();
    deltaShoot = 0;
  }
  deltaShoot += FrameTime();
  shootTimer += FrameTime();
  if (shootTimer < kBurstSeconds) return;
  shootTimer = 0;
  isShooting = false;
}

void RobotController::MoveDuringWait() {
  Get<RigidBody>()->MovePosition(Position() + moveDirection * moveSpeed * FrameTime());
}

void RobotController::Attack() {
  // Guns can vanish after waking, so dead references are dropped before they are called.
  EraseGone(robotAttacks);
  for (const auto& gun : robotAttacks) gun->CreatBullet(direc);
}

void RobotController::ResetAttack() {
  EraseGone(robotAttacks);
  for (const auto& gun : robotAttacks) gun->RestData();
}

}  // namespace Plovik
