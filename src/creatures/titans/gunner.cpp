/*
 * Gives a titan a gun on each arm and a skill that fires a volley from two launchers. Arm aims and
 * paces the guns through what it inherits from TwinGuns, while ShootLeft and ShootRight make one
 * shot each. The volley is a routine that holds isAttack from its first pose to its last pause,
 * and Arm does nothing meanwhile, so the stick cannot pull the arms out of the volley's pose.
 */
#include "creatures/titans/gunner.h"

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace titans {
namespace {

constexpr float kGunsAppearSeconds = 1;
constexpr float kVolleyArmAngle = 60;
constexpr float kVolleyPauseSeconds = 0.5F;
constexpr float kVolleyShotSeconds = 0.1F;

}  // namespace

template <class Base>
void Gunner<Base>::Describe(Class<Gunner>& c) {
  c.template Base<TwinGuns<Base>>()
      .Field("IstitanMode", &Gunner::IstitanMode)
      .Field("armPointLeft", &Gunner::armPointLeft)
      .Field("armPointRight", &Gunner::armPointRight)
      .Field("shotSoundUlatra", &Gunner::shotSoundUlatra)
      .Field("GunLeftl", &Gunner::GunLeftl)
      .Field("GunRight", &Gunner::GunRight)
      .Field("muzzleLeftUltra", &Gunner::muzzleLeftUltra)
      .Field("muzzleRightUltra", &Gunner::muzzleRightUltra)
      .Field("bulletUltra", &Gunner::bulletUltra)
      .Field("shotForceUltra", &Gunner::shotForceUltra)
      .Field("ShootTotal", &Gunner::ShootTotal, Within{0, 100});
}

template <class Base>
void Gunner<Base>::Initialized() {
  Base::Initialized();
  if (!this->IstitanMode) return;
  this->After(kGunsAppearSeconds, [this] {
    GunLeftl->SetActive(true);
    GunRight->SetActive(true);
  });
}

template <class Base>
void Gunner<Base>::Arm(Vec2 stick) {
  if (!this->IstitanMode || this->isAttack) return;
  if (stick.IsZero()) return this->EndControll();
  this->AimGuns(stick);
  this->FirstShoot();
  this->FireAtPace(stick);
}

template <class Base>
void Gunner<Base>::ShootLeft() {
  this->muzzleLeft->Play();
  // The push runs from the arm point to the shot point, so moving either of them changes the
  // shot's strength as well as its direction.
  this->Fire(this->bullet, *this->shotPointLeft, armPointLeft->Position(), this->shotForce);
  this->PlayShotSound(this->shotSound);
}

template <class Base>
void Gunner<Base>::ShootRight() {
  this->muzzleRight->Play();
  this->Fire(this->bullet, *this->shotPointRight, armPointRight->Position(), this->shotForce);
  this->PlayShotSound(shotSoundUlatra);
}

template <class Base>
void Gunner<Base>::AttackSkill1() {
  // A second press during a volley finds the flag already set and starts nothing.
  if (!std::exchange(this->isAttack, true)) this->Run(StartSkill1());
}

template <class Base>
Routine Gunner<Base>::StartSkill1() {
  this->PoseLeft(kVolleyArmAngle);
  this->PoseRight(-kVolleyArmAngle);
  co_await Seconds(kVolleyPauseSeconds);
  // With 15 shots the skill lasts about 0.5 + 15 * 0.1 + 0.5 = 2.5 seconds. The first volley
  // starts on the right; an odd count also ends there, so the next one starts on the left.
  for (int shot = 0; shot < ShootTotal; ++shot) {
    const Ref<ParticleEmitter> muzzle = shootUltraLeft ? muzzleLeftUltra : muzzleRightUltra;
    const Vec2 up = muzzle->object().Up();
    muzzle->Play();
    this->ArmProjectile(*this->Throw(bulletUltra, muzzle->Position(), up.Angle(), up * shotForceUltra));
    this->PlayShotSound(this->shotSound);
    shootUltraLeft = !shootUltraLeft;
    co_await Seconds(kVolleyShotSeconds);
  }
  co_await Seconds(kVolleyPauseSeconds);
  this->isAttack = false;
  this->EndControll();
  this->ShowControls();
}

// The template bodies live in this source file, so a further base needs its own line here to link.
template class Gunner<Kelmar::TitanController>;
template class Gunner<::TitanController>;

}  // namespace titans
