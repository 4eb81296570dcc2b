/*
 * Decides by material what a melee hit does to a Kelmar limb, and how its states follow one
 * another. A hit on an intact limb is handled there first and then again by the state that
 * replaces it. Death in the hurt state leads to the cut state.
 */
#include "body/kelmar/body_path_state.h"

#include "body/limb.h"
#include "body/take_damage_behavior.h"
#include "controls/coin_display.h"
#include "engine/physics/contact.h"

using body::body_material;

namespace Kelmar {
namespace {
constexpr int kBleedAmount = 100;
constexpr int kGash = 8;
/// Steel takes one part in this many of an impact.
constexpr int kSteelToughness = 10;
/// Keeps the damage finite for a sender whose threshold is 0.
constexpr float kMostDamage = 1e9F;

// An impulse of 125 against a threshold of 50 and a damage of 20 gives 50. A threshold of 0 gives
// infinity, which is capped before the cast, or NaN, which fails the comparison and becomes 0.
int ImpactDamage(const TakeDamageBehavior& sender, const engine::Contact& contact) {
  const float strength =
      body::Limb::ComputeTotalImpulse(contact).Length() / sender.implusDamage * static_cast<float>(sender.damage);
  return strength > 0 ? static_cast<int>(std::min(strength, kMostDamage)) : 0;
}
}  // namespace

BodyPathState::BodyPathState() : body::BodyPathState(kBleedAmount) {}

void BodyPathState::TakeMelee(const TakeDamageBehavior& sender, const engine::Contact& contact) {
  switch (bodyPath().body_Material) {
    case body_material::human:
      LoseHealth(ImpactDamage(sender, contact));
      for (const engine::ContactPoint& each : contact.points) Wound(each.point, each.normal, kGash);
      Reward(contact.point);
      break;
    case body_material::steal:
      // Integer division: an impact worth less than 10 costs steel nothing.
      LoseHealth(ImpactDamage(sender, contact) / kSteelToughness);
      for (const engine::ContactPoint& each : contact.points) ShowSparks(each.point);
      break;
    case body_material::rubble:
      break;
  }
}

void BodyPathState::Reward(engine::Vec2 point) {
  if (const auto coins = controls::CoinDisplay::Current()) coins->SpawnCoin(point, 1);
}

void BodyFullPathState::TakeDamageToBodyPath(const TakeDamageBehavior* sender, const body::Payload& payload) {
  BodyPathState::TakeDamageToBodyPath(sender, payload);
  // The first handling may already have changed the state, and that change must not be
  // overwritten.
  if (IsCurrent()) bodyPath().ChangeState(std::make_unique<BodyPathHurtState>());
  // Goes to the new currentState. This object is still alive here, since Enter keeps replaced
  // states until the next frame.
  bodyPath().TakeHit(sender, payload);
}

void BodyPathHurtState::EnterState(body::LimbBase& limb) {
  BodyPathState::EnterState(limb);
  SetHealth(limb.healState_1);
}

void BodyPathHurtState::Death() { bodyPath().ChangeState(std::make_unique<BodyPathCutedState>()); }

}  // namespace Kelmar
