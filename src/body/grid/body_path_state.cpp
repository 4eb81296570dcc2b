/*
 * Turns hits on a grid limb into lost health, wounds, sound and coins. The attack operations end
 * in one core that takes health, tests for death and then pays; the fuller ones wound first. Death
 * in a state does not end the limb but moves it on, from intact to hurt and from hurt to cut.
 */
#include "body/grid/body_path_state.h"

#include "body/grid/body_path.h"
#include "engine/physics/contact.h"
#include "gridsandbox/coin_collection.h"
#include "gridsandbox/game_manager.h"
#include "shell/sound_player.h"

using engine::Vec2;

namespace {
constexpr int kIntactHealth = 10000;
constexpr int kBleedAmount = 800;
constexpr int kArrowWound = 10;
/// The impulse at which a wall deals its base damage.
constexpr float kWallImpulse = 100;

// No coins appear without a wallet, or for a count of 0 or less.
void Pay(Vec2 position, int coin) {
  if (const auto wallet = CoinCollection::Instance(); wallet && coin > 0) wallet->SpawnCoin(position, coin);
}
}  // namespace

BodyPathState::BodyPathState() : LimbState(kIntactHealth, kBleedAmount) {}

BodyPath& BodyPathState::bodyPath() const { return static_cast<BodyPath&>(limb()); }

void BodyPathState::AttackToBody(int damage, int coin) { AttackToBody(damage, bodyPath().Position(), coin); }

void BodyPathState::AttackToBody(int damage, Vec2 position, int coin) {
  LoseHealth(damage);
  TestDeath();
  Pay(position, coin);
}

void BodyPathState::AttackToBody(Vec2 attackPosition, Vec2 attackDirection, int damage, int coin) {
  // Integer halving: 25 damage makes a wound of diameter 12.
  Wound(attackPosition, attackDirection, damage / 2);
  PlayHitSound();
  AttackToBody(damage, attackPosition, coin);
}

void BodyPathState::HitArrow(Vec2 position, Vec2 direction, int damage, int coin) {
  Wound(position, direction, kArrowWound);
  AttackToBody(damage, position, coin);
}

// Damage grows with the impulse and loses its fraction: 250 against a base of 20 gives 250 / 100 *
// 20 = 50, which is also the diameter of each wound.
void BodyPathState::HitWall(const engine::Contact& collision, int baseDamage) {
  const float strength = BodyPath::ComputeTotalImpulse(collision).Length();
  const int damage = static_cast<int>(strength / kWallImpulse * static_cast<float>(baseDamage));
  LoseHealth(damage);
  for (const engine::ContactPoint& each : collision.points) {
    Wound(each.point, each.normal, damage);
    Pay(each.point, 1);
  }
  PlayHitSound();
  TestDeath();
}

void BodyPathState::Wound(Vec2 point, Vec2 direction, int diameter) {
  bodyPath().AddBloodToBody(point, diameter);
  bodyPath().SpawnBlood(point, direction);
}

void BodyPathState::PlayHitSound() {
  if (!GameManager::Exists() || !SoundPlayer::Exists()) return;
  const auto& clips = GameManager::Instance()->bodyHitClips;
  // A negative index turns into a huge size_t, so the bound check below rejects it too.
  const size_t index = bodyPath().CharacterIndex();
  if (index < clips.size()) SoundPlayer::Instance()->PlayBodyHit(clips[index]);
}

void BodyFullPathState::Death() { bodyPath().ChangeState(std::make_unique<BodyPathHurtState>()); }

void BodyPathHurtState::EnterState(body::LimbBase& limb) {
  BodyPathState::EnterState(limb);
  // Replaces the 10000 that the constructor set with the limb's own value.
  SetHealth(limb.healState_1);
  limb.KillOwnerIfVital();
}

void BodyPathHurtState::Death() { bodyPath().ChangeState(std::make_unique<BodyPathCutedState>()); }
