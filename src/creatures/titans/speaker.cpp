/*
 * Flies a titan on two rockets and fires from both hands. Move turns the stick straight into a
 * velocity, while Arm aims and then leaves the timing of shots to what it inherits from TwinGuns.
 * Both hands fire through Shoot, which differs between them only in muzzle, shot point and hand.
 */
#include "creatures/titans/speaker.h"

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using namespace engine;

namespace titans {

template <class Base>
void Speaker<Base>::Describe(Class<Speaker>& c) {
  c.template Base<TwinGuns<Base>>()
      .Field("rocketleft", &Speaker::rocketleft)
      .Field("rocketRight", &Speaker::rocketRight);
}

template <class Base>
void Speaker<Base>::Move(Vec2 stick) {
  // At rest nothing is written to the body, so it keeps the velocity it had.
  if (!this->Steer(stick)) return;
  this->FlyAt(stick, this->speed);
  rocketleft->Play();
  rocketRight->Play();
}

template <class Base>
void Speaker<Base>::Arm(Vec2 stick) {
  if (stick.IsZero()) {
    this->isAttLeft = this->isAttRight = true;
    this->firstShoot = false;
    this->EndControll();
    return;
  }
  this->AimGuns(stick);
  this->FirstShoot();
  this->FireAtPace(stick);
}

template <class Base>
void Speaker<Base>::ShootLeft() {
  Shoot(*this->muzzleLeft, *this->shotPointLeft, *this->leftHand);
}

template <class Base>
void Speaker<Base>::ShootRight() {
  Shoot(*this->muzzleRight, *this->shotPointRight, *this->rightHand);
}

template <class Base>
void Speaker<Base>::Shoot(ParticleEmitter& muzzle, const Object& shotPoint, const fighters::BalanceMotor& hand) {
  muzzle.Play();
  // The hand serves as the breech: the further the shot point is from it, the harder the push.
  this->Fire(this->bullet, shotPoint, hand.Position(), this->shotForce);
  this->PlayShotSound(this->shotSound);
}

template class Speaker<Kelmar::TitanController>;
template class Speaker<::TitanController>;

}  // namespace titans
