/*
 * Plays the clock titan's skill as one routine: raise the arms, freeze time, throw the stars,
 * recover. `isAttack` is held from the first press to the end of the recovery, so further presses
 * do nothing.
 */
#include "creatures/titans/clock.h"

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace titans {

constexpr float kClockRecoverySeconds = 1.5F;

template <class Base>
void Clock<Base>::Describe(Class<Clock>& c) {
  c.template Base<Base>()
      .Field("TimeAttack", &Clock::TimeAttack)
      .Field("Angle", &Clock::Angle)
      .Field("Aura", &Clock::Aura)
      .Field("Shuriken", &Clock::Shuriken)
      .Field("ShurikenTotal", &Clock::ShurikenTotal, Within{0, 100})
      .Field("Foce", &Clock::Foce);
}

template <class Base>
void Clock<Base>::Move(Vec2 stick) {
  if (this->Steer(stick)) this->FlyAt(stick, this->speed);
}

template <class Base>
void Clock<Base>::AttackSkill1() {
  if (!std::exchange(this->isAttack, true)) this->Run(StartStrength());
}

template <class Base>
Routine Clock<Base>::StartStrength() {
  this->Light(*Aura);
  OnRaiseBegun();
  for (float time = 0; time <= TimeAttack;) {
    time += kStepSeconds;
    // The arms mirror each other: 2.5 seconds into a raise of 5 to 160 degrees, they stand at 80
    // and -80.
    this->PoseLeft(Angle * time / TimeAttack);
    this->PoseRight(-Angle * time / TimeAttack);
    co_await AfterStep();
  }
  Aura->Stop();
  // Time is frozen before the stars are thrown, so they start after the freeze.
  this->FreezeTime();
  OnTimeFrozen();
  Shoot();
  co_await Seconds(kClockRecoverySeconds);
  this->isAttack = false;
  this->EndControll();
}

template <class Base>
void Clock<Base>::Shoot() {
  for (int star = 0; star < ShurikenTotal; ++star) {
    this->Throw(Shuriken, this->Position(), this->object().Angle(), RandomInCircle() * Foce);
  }
}

// The members are defined in this file, so each base needs its instantiation here or its users
// will not link.
template class Clock<Kelmar::TitanController>;
template class Clock<::TitanController>;

}  // namespace titans
