/*
 * Charges a shot, then sends out a ball that gathers limbs in flight and crushes them at the end.
 * The gun only starts the shared charging routine and rolls the ball's damage once, so all the
 * limbs caught take the same amount. The ball collects limbs through its trigger and pulls them
 * each frame, until its core meets a hard surface and calls `Burst`.
 */
#include "gridsandbox/guns/black_hold_gun.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace {
constexpr float kChargeSeconds = 0.25F;
constexpr float kBurstPullFactor = 50;
constexpr int kBurstCoin = 3;
}  // namespace

void BlackHoldGun::Describe(Class<BlackHoldGun>& c) {
  c.Base<ChargingGun>().Field("blackhold", &BlackHoldGun::blackhold);
}

void BlackHoldGun::Active() {
  RangedWallController::Active();
  Run(ChargeAndFire(blackhold, kChargeSeconds));
}

void BlackHoldGun::Arm(Object& ball) const { ball.Get<BlackHoleBall>()->damage = GetRandomDamageInRange(); }

void BlackHoleBall::Describe(Class<BlackHoleBall>& c) {
  c.Field("damage", &BlackHoleBall::damage)
      .Field("gravityRadius", &BlackHoleBall::gravityRadius)
      .Field("pullForce", &BlackHoleBall::pullForce)
      .Field("blackHoleExploision", &BlackHoleBall::blackHoleExploision);
}

// Nothing takes a limb off the list when it leaves the trigger, so once caught it stays caught
// until it is gone or the ball bursts.
void BlackHoleBall::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  // The core's entries are reported here as well.
  if (!limb || std::ranges::count(currentRbs, limb) > 0) return;
  currentRbs.push_back(limb);
  limb->DestroyHingeJoint();
}

void BlackHoleBall::OnFrame() {
  EraseGone(currentRbs);
  for (const auto& limb : currentRbs) {
    // The pull grows towards the centre: with a radius of 4, a limb at distance 1 gets a share of
    // 0.75, or 750 of a `pullForce` of 1000.
    const float share = InverseLerp(gravityRadius, 0, Distance(limb->Position(), Position()));
    grid::PullToward(*limb, Position(), pullForce * share);
  }
}

void BlackHoleBall::Burst() {
  // The core can meet two surfaces before the ball is removed; a second burst would pay and hurt
  // twice.
  if (IsDoomed()) return;
  Get<RigidBody>()->SetVelocity({});
  Instantiate(blackHoleExploision, Position());
  for (const auto& limb : currentRbs) {
    // A limb may have gone since `OnFrame` last tidied the list.
    if (!limb) continue;
    grid::PullToward(*limb, Position(), pullForce * kBurstPullFactor);
    limb->currentState->AttackToBody(damage, kBurstCoin);
  }
  object().Destroy();
}

void BlackholdBallCenter::Describe(Class<BlackholdBallCenter>& c) {
  c.Field("blackHole", &BlackholdBallCenter::blackHole);
}

void BlackholdBallCenter::OnTriggerBegin(Collider& other) {
  if (other.object().Layer() == layers::kHardSurface) blackHole->Burst();
}
