/*
 * Adds an arm laser, a slam and a laser fan to a titan that can change form. Each skill is a
 * coroutine that hides the controls, acts and gives them back through EndStrength, with isAttack
 * keeping the two apart. The fan's hover runs beside its coroutine: LaserFan sets EndPos and
 * isHole, and OnStep holds the body there until timeUlti2 has passed. Heights and the wind's force
 * come from skills_, which the constructor receives.
 */
#include "creatures/titans/winged_laser.h"

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using namespace engine;

namespace titans {
namespace {

constexpr float kFoldSeconds = 0.7F;
constexpr float kWindRadius = 10;
/// The distance at which the gust would have died down.
constexpr float kWindFalloff = 15;
constexpr float kImpactSeconds = 0.2F;
constexpr float kCrouchSeconds = 0.5F;
constexpr float kIgnitionSeconds = 0.3F;
constexpr int kFanSegments = 3;
constexpr float kFanShotSeconds = 0.1F;
constexpr float kAfterFanSeconds = 1.3F;
constexpr float kHoverArmDrift = 2;  // degrees a second

}  // namespace

template <class Base>
void WingedLaser<Base>::Describe(Class<WingedLaser>& c) {
  DescribeWings(c.template Base<Base>());
  // Transformable has no Describe, so its IstitanMode is added here with the titan's own fields.
  c.Field("IstitanMode", &WingedLaser::IstitanMode)
      .Field("armPointRight", &WingedLaser::armPointRight)
      .Field("shotPointRight", &WingedLaser::shotPointRight)
      .Field("shotSound", &WingedLaser::shotSound)
      .Field("duationAtt", &WingedLaser::duationAtt)
      .Field("TimeUnlti", &WingedLaser::TimeUnlti)
      .Field("timeUlti2", &WingedLaser::timeUlti2)
      .Field("Explosion", &WingedLaser::Explosion)
      .Field("JetEngine", &WingedLaser::JetEngine)
      .Field("swings", &WingedLaser::swings)
      .Field("ShootSwingPos", &WingedLaser::ShootSwingPos)
      .Field("onWind", &WingedLaser::onWind);
}

template <class Base>
void WingedLaser<Base>::Initialized() {
  Base::Initialized();
  if (!this->IstitanMode) return;
  SkeletonAnimation->object().SetActive(true);
  SpreadWings();
}

template <class Base>
void WingedLaser<Base>::Stow() {
  this->EndControll();
  SkeletonAnimation->object().SetActive(false);
}

template <class Base>
void WingedLaser<Base>::Arm(Vec2 stick) {
  if (this->isAttack || !this->IstitanMode) return;
  if (stick.IsZero()) return this->EndControll();
  if (this->AimOneArm(stick) == Side::kRight) DelayShoot();
}

template <class Base>
void WingedLaser<Base>::DelayShoot() {
  if (timeShoot < duationAtt) {
    timeShoot += FrameTime();
    return;
  }
  timeShoot = 0;
  this->PlayShotSound(shotSound);
  const Vec2 start = shotPointRight->Position();
  this->DoLazer(start, start - armPointRight->Position(), Base::kArmLaserSegments);
}

template <class Base>
void WingedLaser<Base>::AttackSkill1() {
  if (!std::exchange(this->isAttack, true)) this->Run(Slam());
}

template <class Base>
void WingedLaser<Base>::AttackSkill2() {
  if (!std::exchange(this->isAttack, true)) this->Run(LaserFan());
}

template <class Base>
void WingedLaser<Base>::Wind() {
  const Vec2 centre = this->rb->Position();
  for (const auto& collider : OverlapCircleAll(centre, kWindRadius, QueryFilter().Ignoring(this->object()))) {
    const auto blown = collider->template Get<RigidBody>();
    if (!blown) continue;
    const Vec2 away = blown->Position() - centre;
    // A body 6 units away gets 1 - 6 / 15 = 0.6 of windForce. A collider can reach into the circle
    // while its body's position lies beyond 15; the clamp then gives no push, where a negative
    // factor would pull inward.
    blown->AddForce(away.Normalized() * Clamp01(1 - away.Length() / kWindFalloff) * skills_.windForce);
  }
  onWind.Invoke();
}

template <class Base>
Routine WingedLaser<Base>::Slam() {
  // Taken once, so that the rise, the drop and the blast share one column even if the body drifts
  // meanwhile.
  const float x = this->rb->Position().x;
  this->HideControls();
  FoldWings();
  Wind();
  co_await Seconds(kFoldSeconds);

  JetEngine->SetActive(true);
  co_await this->Rise({x, skills_.slamTop}, TimeUnlti);
  JetEngine->SetActive(false);
  // The whole figure goes, and only as far as its legs allow: they would otherwise be rammed through the floor.
  this->object().SetPosition({x, skills_.slamBottom});
  this->StandClear();
  // Clears the speed the parts still have after the rise, so that they do not carry it into the
  // landing.
  for (const auto& part : this->template GetAllInTree<RigidBody>()) part->SetVelocity({});
  co_await Seconds(kImpactSeconds);

  Instantiate(Explosion, {x, skills_.blastHeight});
  // The titan can act again from here, half a second before its wings spread.
  EndStrength();
  co_await Seconds(kCrouchSeconds);
  SpreadWings();
}

template <class Base>
Routine WingedLaser<Base>::LaserFan() {
  // The middle of the room is at x = 0; otherwise the titan hovers above the place where the skill
  // began.
  EndPos = {skills_.hoversInMiddle ? 0 : this->rb->Position().x, skills_.hoverHeight};
  this->HideControls();
  FoldWings();
  co_await Seconds(kFoldSeconds);

  JetEngine->SetActive(true);
  co_await Seconds(kIgnitionSeconds);
  co_await this->Rise(EndPos, TimeUnlti);

  // The clock is reset before isHole lets OnStep use it; otherwise a second hover would start with
  // the time of the last one and end at once.
  timeHole = 0;
  isHole = true;
  // The shorter list sets the number of lasers: five swings and four muzzles give four, and no
  // index runs out of range.
  for (size_t i = 0; i < std::min(swings.size(), ShootSwingPos.size()); ++i) {
    const Vec2 start = ShootSwingPos[i]->Position();
    ShootSwingPos[i]->Play();
    this->PlayShotSound(shotSound);
    this->DoLazerFire(start, start - swings[i]->Position(), kFanSegments);
    co_await Seconds(kFanShotSeconds);
  }
  co_await Seconds(kAfterFanSeconds);
  SpreadWings();
  EndStrength();
}

template <class Base>
void WingedLaser<Base>::OnStep() {
  if (isHole) Hole();
}

template <class Base>
void WingedLaser<Base>::Hole() {
  this->rb->MovePosition(EndPos);
  // The hover ends by its own clock and not with LaserFan, so the jet is switched off here. With
  // timeUlti2 at 2, each arm joint's target drifts by about 2 * 2 = 4 degrees.
  if (timeHole >= timeUlti2) {
    isHole = false;
    JetEngine->SetActive(false);
    return;
  }
  timeHole += FrameTime();
  this->rightHand->targetRotation += kHoverArmDrift * FrameTime();
  this->rightArm->targetRotation += kHoverArmDrift * FrameTime();
}

template <class Base>
void WingedLaser<Base>::EndStrength() {
  this->isAttack = false;
  this->EndControll();
  this->ShowControls();
}

template class WingedLaser<Kelmar::TitanController>;
template class WingedLaser<::TitanController>;

}  // namespace titans
