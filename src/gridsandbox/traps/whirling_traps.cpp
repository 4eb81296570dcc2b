/*
 * Moves three whirling weapons: one is pushed along its own velocity, one is spun by an endless
 * tween, and one is spun the same way while its body chases a limb. The spin is started once at
 * initialization and needs no update. The chase works through `currentTarget`, which one update
 * finds and later ones follow or drop.
 */
#include "gridsandbox/traps/whirling_traps.h"

#include "body/grid/body_path.h"
#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_heath_visible.h"
#include "gridsandbox/limb_search.h"
#include "gridsandbox/range_circle.h"

using namespace engine;

namespace {

constexpr float kHomingRate = 100;

void Spin(Object& ball) {
  constexpr float kSecondsPerTurn = 0.36F;
  // A turn in 0.36 seconds is 1000 degrees a second. Linear, incremental loops each go on from
  // where the last one ended, so the spin has no jerk between turns.
  TweenRotateBy(ball, 360, kSecondsPerTurn).Linear().Loops(kEndless, Loop::kIncremental);
}

}  // namespace

void KusarigamaController::Describe(Class<KusarigamaController>& c) {
  c.Base<MeleeAttackController>()
      .Field("ball", &KusarigamaController::ball)
      .Field("Force", &KusarigamaController::Force);
}

void KusarigamaController::UpdateControlelr() {
  // The force follows the velocity, so a ball at rest gets none and something else must set it
  // moving.
  ball->AddForce(ball->Velocity() * Force * FrameTime());
  SpendPeriodically();
}

void LonYoyoController::Describe(Class<LonYoyoController>& c) {
  c.Base<MeleeAttackController>().Field("ballTrans", &LonYoyoController::ballTrans);
}

void LonYoyoController::Initialization() {
  MeleeAttackController::Initialization();
  Spin(*ballTrans);
}

void SoulEaterCotroller::Describe(Class<SoulEaterCotroller>& c) {
  c.Base<MeleeAttackController>()
      .Field("ballTrans", &SoulEaterCotroller::ballTrans)
      .Field("ball", &SoulEaterCotroller::ball)
      .Field("currentTarget", &SoulEaterCotroller::currentTarget)
      .Field("attackRange", &SoulEaterCotroller::attackRange)
      .Field("spriteRange", &SoulEaterCotroller::spriteRange);
}

void SoulEaterCotroller::Setup(const Localization& variant, float range, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, range, levelIndex, point);
  // Must be set before `ShowRange`, which draws the circle with it.
  attackRange = range;
  healVisible->Setup(health);
  ShowRange();
}

void SoulEaterCotroller::Initialization() {
  MeleeAttackController::Initialization();
  Spin(*ballTrans);
}

void SoulEaterCotroller::UpdateControlelr() {
  SpendPeriodically();
  // Also true when the target has been destroyed. A new target is only stored here, and the chase
  // begins with the next update.
  if (!currentTarget) {
    currentTarget = GetTarget();
    return;
  }
  const Vec2 way = currentTarget->Position() - ball->Position();
  // Measured from the ball, whereas `GetTarget` searches around the trap's own position.
  if (way.Length() > attackRange) {
    currentTarget = nullptr;
  } else {
    ball->SetVelocity(way * kHomingRate * FrameTime());
  }
}

void SoulEaterCotroller::ShowRange() { grid::FlashRangeCircle(spriteRange, attackRange); }

Ref<BodyPath> SoulEaterCotroller::GetTarget() const { return grid::LivingLimbFirst(Position(), attackRange); }
