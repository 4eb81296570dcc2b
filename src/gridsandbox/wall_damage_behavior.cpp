/*
 * Passes a hard enough impact on a limb to the limb's current state as damage, and can turn its
 * walker round.
 */
#include "gridsandbox/wall_damage_behavior.h"

#include "body/grid/body_path.h"
#include "body/grid/body_path_state.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

void WallDamageBehavior::Describe(engine::Class<WallDamageBehavior>& c) {
  c.Base<TakeDamageBehavior>().Field("checkMove", &WallDamageBehavior::checkMove);
}

void WallDamageBehavior::OnContactBegin(const engine::Contact& contact) {
  const auto limb = contact.other.Get<BodyPath>();
  if (!limb) return;
  // An impulse of exactly implusDamage already hurts. The turn below does not depend on the
  // impulse.
  if (BodyPath::ComputeTotalImpulse(contact).Length() >= implusDamage) limb->currentState->HitWall(contact, damage);
  if (checkMove) limb->ChangeMove();
}
