/*
 * Applies damage to a limb and moves it on from intact to hurt to cut. Damage beyond the health is
 * kept on the limb in remainDamage, since the state that took it is replaced, and the hurt state
 * takes it off its own fresh health.
 */
#include "body/plovik/body_path_state.h"

#include "body/plovik/body_path.h"
#include "body/take_damage_behavior.h"
#include "engine/physics/contact.h"

namespace Plovik {
namespace {
constexpr int kBleedAmount = 10;

// The diameters of wounds.
constexpr int kBiteWound = 4;
constexpr int kDent = 4;
constexpr int kGash = 8;
}  // namespace

BodyPathState::BodyPathState() : body::BodyPathState(kBleedAmount) {}

BodyPath& BodyPathState::path() const { return static_cast<BodyPath&>(limb()); }

void BodyPathState::UpdateState() {
  if (!isDeath) LimbState::UpdateState();
}

void BodyPathState::SetHealth(int health) {
  // Health 30 less 50 is -20: 20 is kept here and the base stores 0.
  if (health < 0) path().remainDamage = -health;
  LimbState::SetHealth(health);
}

void BodyPathState::TestDeath() {
  // The flag keeps Death from running again on a state that has already died.
  if (!isDeath) LimbState::TestDeath();
}

void BodyPathState::AnimalAttack(int damage, engine::Vec2 position, engine::Vec2 direction) {
  // Drawn first, because ContinueDamage can replace this state.
  Wound(position, direction, kBiteWound);
  ContinueDamage(damage);
}

void BodyPathState::ContinueDamage(int amount) {
  LoseHealth(amount);
  TestDeath();
}

void BodyPathState::TakeMelee(const TakeDamageBehavior& sender, const engine::Contact& contact) {
  switch (path().body_Material) {
    case body_material::human:
      LoseHealth(sender.damage);
      Wound(contact.point, contact.normal, kGash);
      break;
    case body_material::steal:
      LoseHealth(sender.damage);
      path().AddBloodToBody(contact.point, kDent);
      ShowSparks(contact.point);
      break;
    case body_material::rubble:
      break;
  }
}

void BodyFullPathState::Death() { path().ChangeState(std::make_unique<BodyPathHurtState>()); }

void BodyPathHurtState::EnterState(body::LimbBase& limb) {
  // The limb must be known first, since the calls below reach it through path(). With healState_1
  // at 100 and 20 left over, the state starts at 80.
  BodyPathState::EnterState(limb);
  SetHealth(limb.healState_1);
  ContinueDamage(path().remainDamage);
}

void BodyPathHurtState::Death() {
  BodyPathState::Death();
  path().ChangeState(std::make_unique<BodyPathCutedState>());
}

}  // namespace Plovik
