/*
 * Makes a mine chase: each update turns the body toward a limb within lockRange and drives it that
 * way, while an endless tween spins the picture.
 */
#include "gridsandbox/bombs/egg_bomb.h"

#include "body/grid/body_path.h"
#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"

using namespace engine;

void EasterBombombCotroller::Describe(Class<EasterBombombCotroller>& c) {
  using Self = EasterBombombCotroller;
  c.Base<LandBombController1>()
      .Field("lockRange", &Self::lockRange)
      .Field("speed", &Self::speed)
      .Field("rb", &Self::rb)
      .Field("visual", &Self::visual)
      .Field("duation", &Self::duation);
}

void EasterBombombCotroller::UpdateControlelr() {
  // This tests the target left by the previous update, so the spin starts one update after
  // KeepTarget first finds a limb.
  if (currentTarget) Attack();
  if (!grid::KeepTarget(*this, currentTarget, lockRange)) return;
  object().SetAngle((currentTarget->Position() - Position()).Angle());
  rb->SetVelocity(object().Right() * speed);
}

void EasterBombombCotroller::Attack() {
  if (std::exchange(isFirst, true)) return;
  TweenRotateBy(*visual, 360, duation).Linear().Loops(kEndless, Loop::kIncremental);
}
