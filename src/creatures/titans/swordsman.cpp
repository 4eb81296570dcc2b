/*
 * Walks a titan with a sword turning in each hand, and runs a skill that raises the crossed arms
 * and throws two flames. The skill is a routine: it lights the aura, raises the arms step by step,
 * calls Shoot, waits, and only then clears isAttack and lowers the arms. OnSkillBegun and
 * OnSkillEnded let a derived kind add to either end.
 */
#include "creatures/titans/swordsman.h"

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/animation/tween.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using namespace engine;

namespace titans {
namespace {

constexpr float kSwordTurn = 10;
constexpr float kThrowArmAngle = 100;
constexpr float kFlameSeconds = 3;
constexpr float kRecoverySeconds = 1.5F;

}  // namespace

template <class Base>
void Swordsman<Base>::Describe(Class<Swordsman>& c) {
  c.template Base<Base>()
      .Field("SwordLeft", &Swordsman::SwordLeft)
      .Field("SwordRight", &Swordsman::SwordRight)
      .Field("speedRotate", &Swordsman::speedRotate)
      .Field("TimeAttack", &Swordsman::TimeAttack)
      .Field("AngleHand", &Swordsman::AngleHand)
      .Field("AngleArm", &Swordsman::AngleArm)
      .Field("Aura", &Swordsman::Aura)
      .Field("FlameLeft", &Swordsman::FlameLeft)
      .Field("Flameright", &Swordsman::Flameright)
      .Field("flameForce", &Swordsman::flameForce);
}

template <class Base>
void Swordsman<Base>::Initialized() {
  Base::Initialized();
  RotateSword(*SwordLeft, kSwordTurn);
  RotateSword(*SwordRight, -kSwordTurn);
}

template <class Base>
void Swordsman<Base>::RotateSword(Object& sword, float degrees) const {
  // Incremental loops start where the last one ended, so the sword keeps turning instead of
  // springing back every ten degrees. At one second a loop, a full circle takes 36 seconds.
  TweenRotateBy(sword, degrees, speedRotate).Linear().Loops(kEndless, Loop::kIncremental);
}

template <class Base>
void Swordsman<Base>::Move(Vec2 stick) {
  if (this->Steer(stick)) this->Walk();
}

template <class Base>
void Swordsman<Base>::Arm(Vec2 stick) {
  if (stick.IsZero()) return this->EndControll();
  this->AimOneArm(stick);
}

template <class Base>
void Swordsman<Base>::AttackSkill1() {
  if (!std::exchange(this->isAttack, true)) this->Run(StartStrength());
}

template <class Base>
Routine Swordsman<Base>::StartStrength() {
  this->Light(*Aura);
  OnSkillBegun();
  // Time grows before it is used, so the last pass lies just beyond TimeAttack and the arms reach
  // their full angles.
  for (float time = 0; time <= TimeAttack;) {
    time += kStepSeconds;
    const float share = time / TimeAttack;
    // The signs are the reverse of those in Shoot, which brings the arms across the body. With the
    // default values, 1.5 of 3 seconds gives 80 degrees on the right and -80 on the left.
    this->Turn(this->rightHand, AngleHand * share);
    this->Turn(this->rightArm, AngleArm * share);
    this->Turn(this->leftHand, -AngleHand * share);
    this->Turn(this->leftArm, -AngleArm * share);
    co_await AfterStep();
  }
  Aura->Stop();
  Shoot();
  co_await Seconds(kRecoverySeconds);
  // Cleared only after the recovery, so a new press cannot start a second raise during the throw.
  this->isAttack = false;
  this->EndControll();
  OnSkillEnded();
}

template <class Base>
void Swordsman<Base>::Shoot() {
  this->PoseLeft(kThrowArmAngle);
  this->PoseRight(-kThrowArmAngle);
  // Both flames start at the main body and pass through it, because Throw turns off their
  // collisions with the titan.
  this->Throw(FlameLeft, this->Position(), this->Angle(), kLeft * flameForce)->Destroy(kFlameSeconds);
  this->Throw(Flameright, this->Position(), this->Angle(), kRight * flameForce)->Destroy(kFlameSeconds);
}

template class Swordsman<Kelmar::TitanController>;
template class Swordsman<::TitanController>;

}  // namespace titans
