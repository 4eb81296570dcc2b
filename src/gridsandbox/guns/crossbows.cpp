/*
 * Fires an arrow, then shows the bow as empty until it is ready again. The base runs the whole
 * shot and leaves the look to `ShowLoaded`, which one kind answers by swapping sprites and the
 * other by hiding the arrow it carries.
 */
#include "gridsandbox/guns/crossbows.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"

using namespace engine;

namespace grid {

void Crossbow::Describe(Class<Crossbow>& c) {
  c.Base<RangedWallController>()
      .Field("arrowBullet", &Crossbow::arrowBullet)
      .Field("shotPoint", &Crossbow::shotPoint)
      .Field("shotSound", &Crossbow::shotSound)
      .Field("shotForce", &Crossbow::shotForce)
      .Operation("Ready", &Crossbow::Ready);
}

void Crossbow::Active() {
  constexpr float kArrowSeconds = 3;
  RangedWallController::Active();
  ShowLoaded(false);
  // The arrow's lifetime counts from the shot, whether or not it has hit anything.
  LaunchBullet(arrowBullet, *shotPoint, shotForce)->Destroy(kArrowSeconds);
  PlayEffectSound(shotSound);
  // With an `attackDuration` of 2 the bow looks loaded again after 1 second. This changes only the
  // look and does not allow or hold back a shot.
  After(attackDuration / 2, [this] { Ready(); });
}

}  // namespace grid

void CrossBowController::Describe(Class<CrossBowController>& c) {
  c.Base<Crossbow>()
      .Field("crossbowRenderer", &CrossBowController::crossbowRenderer)
      .Field("shoted", &CrossBowController::shoted)
      .Field("ready", &CrossBowController::ready);
}

void CrossBowController::ShowLoaded(bool loaded) { crossbowRenderer->sprite = loaded ? ready : shoted; }

void CrossbowController2::Describe(Class<CrossbowController2>& c) {
  c.Base<Crossbow>()
      .Field("crossbowArm", &CrossbowController2::crossbowArm)
      .Field("arrowVisible", &CrossbowController2::arrowVisible);
}
