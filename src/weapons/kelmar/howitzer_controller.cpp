/*
 * Adds a sliding barrel to the cannon. An accepted press runs the base ShotClick and the recoil,
 * then a routine that takes the barrel from startPos to endPos and back. The flag avaiable is down
 * from the start of that routine until the barrel is seated.
 */
#include "weapons/kelmar/howitzer_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Kelmar {

void howitzerController::Describe(Class<howitzerController>& c) {
  c.Base<ActiveCannon>()
      .Field("ShotCurve", &howitzerController::ShotCurve)
      .Field("ReloadCurve", &howitzerController::ReloadCurve)
      .Field("cannonRb", &howitzerController::cannonRb)
      .Field("startPos", &howitzerController::startPos)
      .Field("endPos", &howitzerController::endPos)
      .Readout("avaiable", &howitzerController::avaiable);
}

void howitzerController::ShotClick() {
  if (!avaiable) return;
  ActiveCannon::ShotClick();
  Vibration();
  Run(ShotProcess());
}

Routine howitzerController::ShotProcess() {
  avaiable = false;
  co_await SlideBarrel(startPos, endPos, ShotCurve);
  co_await SlideBarrel(endPos, startPos, ReloadCurve);
  // The barrel trails its marker on a moving carriage, and would otherwise stay off its seat.
  co_await AfterStep();
  cannonRb->object().SetPosition(startPos->Position());
  avaiable = true;
}

Routine howitzerController::SlideBarrel(Ref<Object> from, Ref<Object> to, Curve curve) {
  for (float t = 0; t < 1;) {
    // Time moves on before it is used, so the last value can pass 1: at 0.3 seconds a frame, the
    // curve is read at 0.3, 0.6, 0.9 and 1.2.
    t += FrameTime();
    // Both markers are read again each frame, so the slide follows a moving carriage.
    cannonRb->MovePosition(Lerp(from->Position(), to->Position(), curve.Evaluate(t)));
    co_await EndOfFrame();
  }
}

}  // namespace Kelmar
