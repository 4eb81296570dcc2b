/*
 * Runs a timed cycle on the limbs that enter a trigger: pull them in, shut the lid, wound and
 * shake them, open the lid and break their joints. The first limb starts the cycle through
 * `Active`, and later ones only join `BodyPaths`. `ShakeApart` and a separate timer for `Reset`
 * start together, so their durations must fit each other.
 */
#include "gridsandbox/traps/spherical_ship.h"

#include "body/grid/body_path.h"
#include "engine/animation/tween.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/limb_forces.h"
#include "gridsandbox/slide_inside_base.h"

using namespace engine;

namespace {

constexpr float kOpenLid = 100;
constexpr float kShakeDegrees = 5;
// Each swing takes 2 / 40 = 0.05 seconds. The loops go back and forth, so an even number leaves
// the body at the angle where it began.
constexpr int kShakes = 40;
constexpr float kShakeSeconds = 2;
constexpr float kSecondsBeforeTearing = 1.5F;
// Counted from the start of the run. With a `timeLibOpen` of 0.5, the lid is shut at 0.5, the
// shaking ends at 2.5, the limbs are torn at 4 and `Reset` comes at 6.
constexpr float kRunSeconds = 6;

void GoLimp(const BodyPath& limb) {
  if (limb.m_controller) limb.m_controller->StopBalance();
}

}  // namespace

void SphericalShip::Describe(Class<SphericalShip>& c) {
  c.Base<ItemController>()
      .Field("pivotHole", &SphericalShip::pivotHole)
      .Field("pullForce", &SphericalShip::pullForce)
      .Field("BodyPaths", &SphericalShip::BodyPaths)
      .Field("hutObj", &SphericalShip::hutObj)
      .Field("lib", &SphericalShip::lib)
      .Field("timeLibOpen", &SphericalShip::timeLibOpen)
      .Field("collider2D", &SphericalShip::collider2D)
      .Field("particleSmoke", &SphericalShip::particleSmoke)
      .Field("body", &SphericalShip::body)
      .Field("shakeSound", &SphericalShip::shakeSound)
      .Operation("OnEndTime", &SphericalShip::OnEndTime);
}

void SphericalShip::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
  TweenLocalRotate(*lib, kOpenLid, timeLibOpen);
  _canActive = true;
}

void SphericalShip::PlacementCompleted() {
  ItemController::PlacementCompleted();
  // Or the next play phase would pull it under the floor, victim and all, to bring it out.
  if (const auto bay = GetInParents<SlideInsideBase>(); bay && !GameManager::IsEditing()) bay->Show();
}

void SphericalShip::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  if (!limb || health <= 0) return;
  // A limb that leaves and enters again is listed once, so it is wounded once in a run.
  if (std::ranges::count(BodyPaths, limb) == 0) BodyPaths.push_back(limb);
  grid::PullToward(*limb, pivotHole->Position(), pullForce);
  GoLimp(*limb);
  Active();
}

void SphericalShip::Active() {
  // Tests and clears the flag in one step, so the other limbs of the same victim do not start runs
  // of their own.
  if (!std::exchange(_canActive, false)) return;
  TweenLocalRotate(*lib, 0, timeLibOpen);
  Run(ShakeApart());
  After(kRunSeconds, [this] { Reset(); });
}

Routine SphericalShip::ShakeApart() {
  co_await Seconds(timeLibOpen);
  // With the trigger off, no further limb joins the list while the routine works through it.
  collider2D->SetEnabled(false);
  for (const auto& limb : BodyPaths) {
    // A listed limb may have been destroyed since it was caught, and its reference is then empty.
    if (!limb) continue;
    GoLimp(*limb);
    limb->currentState->AttackToBody(GetRandomDamageInRange(), level);
  }
  grid::PlayEffectSound(shakeSound);
  TweenLocalRotate(*body, kShakeDegrees, kShakeSeconds / kShakes).Linear().Loops(kShakes, Loop::kYoyo);
  co_await Seconds(kShakeSeconds);
  TweenLocalRotate(*lib, kOpenLid, timeLibOpen);
  co_await Seconds(kSecondsBeforeTearing);
  for (const auto& limb : BodyPaths) {
    if (limb) limb->DestroyHingeJoint();
  }
  particleSmoke->Play();
  hutObj->SetActive(true);
  _canActive = true;
}

void SphericalShip::Reset() {
  hutObj->SetActive(false);
  _canActive = true;
  // Emptied before the trigger comes back on, so that limbs caught from then on make up a new
  // list.
  BodyPaths.clear();
  collider2D->SetEnabled(true);
  ItemController::Active();
}

void SphericalShip::OnEndTime() {
  for (const auto& limb : BodyPaths) {
    if (limb) limb->object().Destroy();
  }
}
