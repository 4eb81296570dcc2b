/*
 * Aims two guns from one stick and times their shots, leaving the shots themselves to ShootLeft
 * and ShootRight. AimGuns sets which hands are raised, and both FirstShoot and FireAtPace act on
 * those flags, so nothing fires until the guns have been aimed.
 */
#include "creatures/titans/twin_guns.h"

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using namespace engine;

namespace titans {

constexpr float kFirstShotDelay = 1;

template <class Base>
void TwinGuns<Base>::Describe(Class<TwinGuns>& c) {
  c.template Base<Base>()
      .Field("duationAtt", &TwinGuns::duationAtt)
      .Field("shotPointLeft", &TwinGuns::shotPointLeft)
      .Field("shotPointRight", &TwinGuns::shotPointRight)
      .Field("muzzleLeft", &TwinGuns::muzzleLeft)
      .Field("muzzleRight", &TwinGuns::muzzleRight)
      .Field("bullet", &TwinGuns::bullet)
      .Field("shotForce", &TwinGuns::shotForce)
      .Field("shotSound", &TwinGuns::shotSound);
}

template <class Base>
void TwinGuns<Base>::AimGuns(Vec2 stick) {
  const Side side = RaisedSide(stick);
  isAttLeft = side != Side::kRight;
  isAttRight = side != Side::kLeft;
  if (isAttLeft) {
    this->PoseLeft(GetAngle(stick));
  } else {
    this->Turn(this->leftHand, 0);
    // Lowering a hand discards its waiting time, so once raised again it waits a full duationAtt.
    timeAttackLeft = 0;
  }
  if (isAttRight) {
    this->PoseRight(-GetAngle(stick));
  } else {
    this->Turn(this->rightHand, 0);
    timeAttackRight = 0;
  }
}

template <class Base>
void TwinGuns<Base>::FirstShoot() {
  if (std::exchange(firstShoot, true)) return;
  // The flags are read when the delay ends, so a hand lowered in the meantime does not fire.
  this->After(kFirstShotDelay, [this] {
    if (isAttLeft) ShootLeft();
    if (isAttRight) ShootRight();
  });
}

template <class Base>
void TwinGuns<Base>::FireAtPace(Vec2 stick) {
  if (stick.Length() < kTriggerDeflection) return;
  if (isAttLeft && IsDue(timeAttackLeft)) ShootLeft();
  if (isAttRight && IsDue(timeAttackRight)) ShootRight();
}

template <class Base>
bool TwinGuns<Base>::IsDue(float& timer) const {
  timer += FrameTime();
  // With duationAtt at 0.5 and frames of 0.2 seconds, the timer reads 0.2, 0.4, 0.6 and the third
  // frame fires; the extra 0.1 is dropped.
  if (timer < duationAtt) return false;
  timer = 0;
  return true;
}

// The member definitions are in this source file, so each base in use is instantiated here.
template class TwinGuns<Kelmar::TitanController>;
template class TwinGuns<::TitanController>;

}  // namespace titans
