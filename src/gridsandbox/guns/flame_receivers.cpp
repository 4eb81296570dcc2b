/*
 * Turns the touch of flames into heat and damage on limbs. Particles arrive through
 * `OnParticleHit`, trigger shapes through `OnTriggerBegin`, and both end in `Scorch`, which picks
 * the damage and the coins. The `controller` decides whether a flame scorches; two of the classes
 * look it up among their parents at the start, while `TrigerFlame` relies on the field being set.
 */
#include "gridsandbox/guns/flame_receivers.h"

#include "body/grid/body_path.h"
#include "engine/graphics/particle_hit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/guns/spray_receivers.h"
#include "gridsandbox/item_controller.h"

using namespace engine;

namespace {

/// A limb that is nearly used up burns faster and pays nothing.
void Scorch(BodyPath& limb, Vec2 point) {
  constexpr int kFreshDamage = 7;
  constexpr int kWornDamage = 10;
  // With `healState_2` at 30, a limb at 31 loses 7 and pays 1 coin, while one at exactly 30 loses
  // 10 and pays none.
  const bool fresh = limb.currentState->curentHealth() > limb.healState_2;
  limb.currentState->AttackToBody(fresh ? kFreshDamage : kWornDamage, point, fresh ? 1 : 0);
}

}  // namespace

void FamePatical::OnParticleHit(const ParticleHit& hit) {
  const auto limb = grid::PushSprayedLimb(hit);
  if (!limb) return;
  limb->AffectHot();
  // One report can hold several impacts, but the limb is scorched once, at the last of them.
  if (Scorches()) Scorch(*limb, hit.impacts.back().point);
}

void FlameThrowerPartical::Describe(Class<FlameThrowerPartical>& c) {
  c.Base<FamePatical>().Field("controller", &FlameThrowerPartical::controller);
}

void FlameThrowerPartical::OnStart() { controller = GetInParents<ItemController>(); }

void FlameThrower::Describe(Class<FlameThrower>& c) { c.Field("controller", &FlameThrower::controller); }

void FlameThrower::OnStart() { controller = GetInParents<ItemController>(); }

void FlameThrower::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  const auto body = other.Get<RigidBody>();
  if (!limb || !body) return;
  // The force is a multiple of the limb's own velocity, so it speeds up a moving limb and leaves a
  // resting one still.
  body->AddForceAt(body->Velocity() * grid::kSprayPush, body->Position());
  limb->AffectHot();
  if (controller) Scorch(*limb, limb->Position());
}

void TrigerFlame::Describe(Class<TrigerFlame>& c) { c.Field("controller", &TrigerFlame::controller); }

void TrigerFlame::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  // The rigid body is only required to be there; unlike `FlameThrower`, this gives no push.
  if (!limb || !controller || !other.Get<RigidBody>()) return;
  limb->AffectHot();
  Scorch(*limb, limb->Position());
}
