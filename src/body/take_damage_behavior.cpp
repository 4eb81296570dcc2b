/*
 * Registers the fields that damage senders share, under the names the engine knows them by.
 */
#include "body/take_damage_behavior.h"

#include "engine/scene/describe.h"

void TakeDamageBehavior::Describe(engine::Class<TakeDamageBehavior>& c) {
  c.Field("implusDamage", &TakeDamageBehavior::implusDamage)
      .Field("damage", &TakeDamageBehavior::damage)
      .Field("id", &TakeDamageBehavior::id);
}
