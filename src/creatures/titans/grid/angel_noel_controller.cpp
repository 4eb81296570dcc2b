/*
 * Adds a flying mode to a titan with two guns. Transfer flips `FlyMode`, which decides how Move
 * travels, what the left hand fires and whether the attack button shows. The wings fold in a
 * routine kept in `folding_`, so that a take-off can stop it.
 */
#include "creatures/titans/grid/angel_noel_controller.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"
#include "gridsandbox/screens/select_bar_controller.h"

using namespace engine;

namespace {

constexpr float kRightArmRest = -50;
constexpr float kFoldAfterPlacement = 1;
constexpr float kFoldAfterLanding = 0.2F;

}  // namespace

void AngelNoelController::Describe(Class<AngelNoelController>& c) {
  using Self = AngelNoelController;
  DescribeWings(c.Base<TwinGuns>());
  c.Field("speedFly", &Self::speedFly)
      .Field("gunLeftVisual", &Self::gunLeftVisual)
      .Field("tukeyLeftVisual", &Self::tukeyLeftVisual)
      .Field("muzzleLeftGun", &Self::muzzleLeftGun)
      .Field("muzzleLeftTukey", &Self::muzzleLeftTukey);
}

AngelNoelController::AngelNoelController() { rightArmRest_ = kRightArmRest; }

void AngelNoelController::Initialized() {
  TitanController::Initialized();
  folding_ = FoldWings(kFoldAfterPlacement);
  ShowLeftGun(true);
}

void AngelNoelController::Move(Vec2 stick) {
  // Nothing moves it during an attack. Otherwise Steer has the first say, and the mode then picks
  // flight or walking.
  if (!isAttack && Steer(stick)) FlyMode ? FlyAt(stick, speedFly) : Walk();
}

void AngelNoelController::Arm(Vec2 stick) {
  if (isAttack) return;
  if (stick.IsZero()) return EndControll();
  // A stick that is off centre but short of the trigger neither aims nor fires, and the arms stay
  // as they are. Only a stick fully at rest ends the control.
  if (stick.Length() < kTriggerDeflection) return;
  AimGuns(stick);
  FireAtPace(stick);
}

void AngelNoelController::Transfer() {
  FlyMode = !FlyMode;
  folding_.Stop();  // It must not take off and then fold its wings.
  if (FlyMode) {
    SpreadWings();
  } else {
    folding_ = FoldWings(kFoldAfterLanding);
  }
  ShowLeftGun(FlyMode);
  // The attack button comes and goes with flight, while the arm stick and transfer stay in both
  // modes.
  SelectBarController::Instance()->SetupCustomControl(true, FlyMode, false, true);
}

void AngelNoelController::ShootLeft() {
  if (FlyMode) return ShootLaser(*muzzleLeftGun, *shotPointLeft);
  muzzleLeftTukey->Play();
  Fire(bullet, *shotPointLeft, leftHand->Position(), shotForce);
  PlayShotSound(shotSound);
}

void AngelNoelController::ShootLaser(ParticleEmitter& muzzle, const Object& shotPoint) {
  muzzle.Play();
  PlayShotSound(shotSound);
  // The beam starts at the shot point and heads away from the muzzle: with the muzzle at (1, 0)
  // and the shot point at (2, 0), it leaves (2, 0) along (1, 0).
  DoLazer(shotPoint.Position(), shotPoint.Position() - muzzle.Position(), kArmLaserSegments);
}

void AngelNoelController::ShowLeftGun(bool gun) {
  gunLeftVisual->SetActive(gun);
  tukeyLeftVisual->SetActive(!gun);
}
