/*
 * Three threshold traps share one way in: Active does the base's work, then calls StartActive,
 * which the axe and the jaw override with motions of their own. The blade moves a physics body
 * from a routine; the other two use tweens. Each clears `isActive` when its motion ends. A
 * repeated call restarts the blade and the jaw, but the axe ignores it until its swing is over.
 */
#include "gridsandbox/traps/guilottine_contrller.h"

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/traps/connect_trigger_attack.h"

using namespace engine;

namespace {
constexpr float kDropSeconds = 0.2F;
constexpr float kRiseSeconds = 1;
constexpr float kJawOpeningSeconds = 1.3F;
}  // namespace

void GuilottineContrller::Describe(Class<GuilottineContrller>& c) {
  c.Base<ThresholdTrap>()
      .Field("attack", &GuilottineContrller::attack)
      .Field("m_exeRb", &GuilottineContrller::m_exeRb)
      .Field("startPoint", &GuilottineContrller::startPoint)
      .Field("endPoint", &GuilottineContrller::endPoint)
      .Field("curve", &GuilottineContrller::curve);
}

void GuilottineContrller::Active() {
  ThresholdTrap::Active();
  StartActive();
}

void GuilottineContrller::StartActive() {
  // An area that empties and fills again re-arms it while the blade is still on its way up.
  strike_.Stop();
  strike_ = Run(DropAndRise());
}

Routine GuilottineContrller::DropAndRise() {
  grid::PlayEffectSound(pushSounds);
  isActive = true;
  for (float t = 0; t < kDropSeconds;) {
    t += FrameTime();
    // The curve is read in seconds, and time advances before the read. With frames of 0.08 seconds
    // it is read at 0.08, 0.16 and 0.24, so its value just past 0.2 matters too.
    m_exeRb->MovePosition(Lerp(startPoint->Position(), endPoint->Position(), curve.Evaluate(t)));
    co_await NextFrame();
  }
  for (float t = 0; t < kRiseSeconds;) {
    t += FrameTime();
    m_exeRb->MovePosition(Lerp(endPoint->Position(), startPoint->Position(), t / kRiseSeconds));
    co_await NextFrame();
  }
  isActive = false;
}

void PendulumAxeController::Describe(Class<PendulumAxeController>& c) {
  c.Base<GuilottineContrller>()
      .Field("Xoay", &PendulumAxeController::Xoay)
      .Field("First", &PendulumAxeController::First)
      .Field("Sec", &PendulumAxeController::Sec)
      .Field("speed", &PendulumAxeController::speed);
}

void PendulumAxeController::StartActive() {
  // Marks the swing as begun and turns away calls made during it, in one step.
  if (std::exchange(isXoay, true)) return;
  grid::PlayEffectSound(pushSounds);
  // All three tweens are created at once, so each delay must equal the time taken by those before
  // it. With a `speed` of 0.5, First is reached at 0.5 seconds, Sec at 1.5 and rest at 2.
  TweenLocalRotate(*Xoay, First, speed).Linear();
  TweenLocalRotate(*Xoay, Sec, 2 * speed).Linear().Delay(speed);
  TweenLocalRotate(*Xoay, 0, speed).Linear().Delay(3 * speed).OnComplete(this, [this] { isXoay = isActive = false; });
}

void CaimanController::Describe(Class<CaimanController>& c) {
  c.Base<GuilottineContrller>()
      .Field("jaw", &CaimanController::jaw)
      .Field("EndPos", &CaimanController::EndPos)
      .Field("timeTap", &CaimanController::timeTap);
}

void CaimanController::StartActive() {
  grid::PlayEffectSound(pushSounds);
  isActive = true;
  // The delayed opening of an earlier snap would otherwise pull the jaw open while this one shuts
  // it.
  KillTweens(*jaw);
  TweenLocalRotate(*jaw, 0, timeTap);
  TweenLocalRotate(*jaw, EndPos, kJawOpeningSeconds).Delay(timeTap).OnComplete(this, [this] { isActive = false; });
}
