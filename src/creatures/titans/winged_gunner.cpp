/*
 * Fires one gun on a timer and runs a skill as two coroutines joined by OnStep. StartMoveToCenter
 * lifts the titan and sets the flags; OnStep then holds it at EndPos, looks for a target and
 * starts ShootUltra once there is one. isAttack stays set from AttackSkill1 to the end of
 * ShootUltra, and blocks walking, aiming and a second skill in between.
 */
#include "creatures/titans/winged_gunner.h"

#include "body/grid/body_path.h"
#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using namespace engine;

namespace titans {
namespace {

constexpr float kTargetRange = 10;
constexpr int kHeavyShots = 6;
constexpr float kHeavyShotSeconds = 0.2F;
constexpr float kAuraSeconds = 5.7F;
constexpr float kShortPause = 0.5F;
constexpr float kLongPause = 1;

}  // namespace

template <class Base>
void WingedGunner<Base>::Describe(Class<WingedGunner>& c) {
  DescribeWings(c.template Base<Base>());
  c.Field("shotPointLeft", &WingedGunner::shotPointLeft)
      .Field("muzzleLeft", &WingedGunner::muzzleLeft)
      .Field("bullet", &WingedGunner::bullet)
      .Field("ultraBullet", &WingedGunner::ultraBullet)
      .Field("shotForce", &WingedGunner::shotForce)
      .Field("shotSound", &WingedGunner::shotSound)
      .Field("duationAtt", &WingedGunner::duationAtt)
      .Field("TimeUnlti", &WingedGunner::TimeUnlti)
      .Field("Aura", &WingedGunner::Aura)
      .Operation("StartUnlti", &WingedGunner::StartUnlti);
}

template <class Base>
void WingedGunner<Base>::Initialized() {
  Base::Initialized();
  this->EndControll();
  FoldWings(kShortPause);
}

template <class Base>
void WingedGunner<Base>::Move(Vec2 stick) {
  if (!this->isAttack && this->Steer(stick)) this->Walk();
}

template <class Base>
void WingedGunner<Base>::Arm(Vec2 stick) {
  if (this->isAttack) return;
  if (stick.IsZero()) return this->EndControll();
  if (this->AimOneArm(stick) == Side::kRight) DelayShoot();
}

template <class Base>
void WingedGunner<Base>::DelayShoot() {
  // Time runs only while the right arm is raised, and is kept when the arm goes down. The shot
  // comes on the next call after the timer reaches duationAtt.
  if (timeShoot < duationAtt) {
    timeShoot += FrameTime();
  } else {
    StartShoot(bullet);
  }
}

template <class Base>
void WingedGunner<Base>::StartShoot(const Template& projectile) {
  timeShoot = 0;
  muzzleLeft->Play();
  this->Fire(projectile, *shotPointLeft, shotPointLeft->GetInParents<RigidBody>()->Position(), shotForce);
  this->PlayShotSound(shotSound);
}

template <class Base>
void WingedGunner<Base>::AttackSkill1() {
  if (!std::exchange(this->isAttack, true)) this->Run(StartMoveToCenter());
}

template <class Base>
Routine WingedGunner<Base>::StartMoveToCenter() {
  // EndPos is set before the rise but isHole only after it, so OnStep does not pull the body to
  // the end point while Rise is still moving it.
  EndPos = HoverPoint();
  SpreadWings();
  this->HideControls();
  co_await Seconds(kLongPause);
  FlyWings();
  co_await this->Rise(EndPos, TimeUnlti);
  isHole = Follow = canShootUltra = true;
  if (!this->GetTarget(kTargetRange)) OnWaiting(true);
}

template <class Base>
void WingedGunner<Base>::OnStep() {
  if (!isHole) return;
  // If the reference goes empty during the skill, a new target is sought, but canShootUltra is
  // already false, so no second ShootUltra starts.
  if (currentTarget) {
    if (Follow) AimAtTarget();
    if (std::exchange(canShootUltra, false)) this->Run(ShootUltra());
  } else {
    currentTarget = this->GetTarget(kTargetRange);
  }
  this->rb->MovePosition(EndPos);
}

template <class Base>
void WingedGunner<Base>::AimAtTarget() {
  // The target's bearing is taken from the world's origin, so the aim is only true near the middle of the room.
  const Vec2 target = currentTarget->Position();
  const Object& hand = this->rightHand->object();
  // A difference of 50 degrees gives 130, and -130 when the hand is to the right of the target. A
  // target exactly at the origin has no bearing and gives 180.
  const float angle = 180 - (target.IsZero() ? 0 : std::abs(DeltaAngle(hand.Up().Angle(), target.Angle())));
  this->PoseRight(hand.Position().x > target.x ? -angle : angle);
}

// The hover goes on throughout: 1 + 6 * 0.2 + 0.5 + 5.7 + 0.5, about 8.9 seconds from finding the
// target.
template <class Base>
Routine WingedGunner<Base>::ShootUltra() {
  OnWaiting(false);
  SkeletonAnimation->Clear();
  co_await Seconds(kLongPause);
  for (int shot = 0; shot < kHeavyShots; ++shot) {
    StartShoot(ultraBullet);
    co_await Seconds(kHeavyShotSeconds);
  }
  // With Follow still set, OnStep would go on posing the right arm after EndControll.
  Follow = false;
  this->EndControll();
  co_await Seconds(kShortPause);

  this->Light(*Aura);
  OnAuraLit();
  co_await Seconds(kAuraSeconds);
  StartUnlti();
  co_await Seconds(kShortPause);

  // The fold plays a second from now, when the titan already has its controls back.
  FoldWings(kLongPause);
  isHole = this->isAttack = false;
  this->EndControll();
  this->ShowControls();
}

template class WingedGunner<Kelmar::TitanController>;
template class WingedGunner<::TitanController>;

}  // namespace titans
