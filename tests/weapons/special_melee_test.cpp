/*
 * Checks melee weapons that do more than hit: a saw that hurts for as long as it touches, a match
 * that burns once, a bat that throws its victim and a wall that hurts only on a new touch. The
 * contacts are made up and passed straight to the weapons' handlers, with impulses chosen around
 * the threshold `implusDamage`.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/simulation.h"
#include "support/limbs.h"
#include "weapons/kelmar/mele_attack_kelmar.h"
#include "weapons/matchstick.h"
#include "weapons/wall_damage_behavior.h"
#include "weapons/weapon_body.h"

using namespace engine;

namespace {

TEST(Cutter, HurtsInEveryStepAndCutsOnlyWeakerWeapons) {
  TestGame game;
  const auto limb = LimbOf(Stand(game, "plovik/ragdolls/dummy", 5), "head");
  const auto saw = game.Spawn("plovik/melee/chainsaw", {})->Get<weapons::MeleeAttack>();
  // One impulse just below the threshold and two equal to it: both of the latter count, though no
  // new contact begins, so the limb loses twice `damage`.
  for (const float impulse : {saw->implusDamage - 0.1F, saw->implusDamage, saw->implusDamage}) {
    saw->OnContactStay(TestContact(saw->object(), limb->object(), impulse));
  }
  EXPECT_EQ(HealthOf(limb), 100 - 2 * saw->damage);

  const auto sword = game.Spawn("plovik/melee/sword", {0, 5})->Get<body::Breakable>();
  for (const int margin : {0, 1}) {
    // At margin 0 the sword is as strong as the saw's damage and holds; one point less and it is
    // cut.
    sword->breakImplus = static_cast<float>(saw->damage - margin);
    saw->OnContactStay(TestContact(saw->object(), sword->object(), 10).At({0.6, 5}));
    EXPECT_EQ(sword->IsDoomed(), margin == 1);
  }
}

TEST(Matchstick, BurnsOnceAndIsLeftCharred) {
  TestGame game;
  const auto match = game.Spawn("kelmar/melee/match", {})->Get<Kelmar::Matchstick>();
  match->ActiveTime = 0.2F;
  EXPECT_FALSE(match->fireLoop->IsEmitting());
  match->Active();
  EXPECT_TRUE(match->fireLoop->IsEmitting());
  game.Wait(0.3F);
  // The 0.3 seconds have outlasted the burn of 0.2, so a spent match must not light again.
  match->Active();
  EXPECT_FALSE(match->fireLoop->IsEmitting());
  EXPECT_EQ(match->Get<SpriteRenderer>()->sprite.Name(), "melee/match_burnt");
}

TEST(MeleAttackKelmar, KnocksItsVictimAwayOrUpAndRecoils) {
  for (const bool up : {false, true}) {
    TestGame game;
    const auto limb = game.Build(R"({"position": [3, 0], "components": {
      "RigidBody": {"gravityScale": 0}, "BoxCollider": {}, "Kelmar::BodyPath": {"healState_1": 999}}})");
    const auto bat = game.Spawn("kelmar/melee/bat", {})->Get<Kelmar::MeleAttackKelmar>();
    bat->AttackUp = up;
    bat->attackForce = 100;
    int hits = 0;
    bat->OnActive.Add(bat, [&hits] { ++hits; });
    bat->OnContactBegin(TestContact(bat->object(), *limb, bat->implusDamage));
    StepPhysics();
    EXPECT_EQ(hits, 1);
    // The limb has no gravity, so after one step its vertical speed comes from the blow alone. The
    // bat stands to the left of its victim and recoils further left.
    EXPECT_NEAR(limb->Get<RigidBody>()->Velocity().y, up ? 2 : -2, 0.01);
    EXPECT_LT(bat->Get<RigidBody>()->Velocity().x, -1);
  }
}

TEST(WallDamage, NeedsANewContactThatReachesItsThreshold) {
  TestGame game;
  const auto limb = LimbOf(Stand(game, "plovik/ragdolls/dummy", 5), "head");
  const auto wall = game.Spawn("plovik/melee/spike_wall", {})->Get<Plovik::WallDamageBehavior>();
  wall->OnContactBegin(TestContact(wall->object(), limb->object(), wall->implusDamage - 0.1F));
  // However hard, a contact that merely lasts does no harm; only the new one below, exactly at the
  // threshold, does.
  wall->OnContactStay(TestContact(wall->object(), limb->object(), 999));
  EXPECT_EQ(HealthOf(limb), 100);
  wall->OnContactBegin(TestContact(wall->object(), limb->object(), wall->implusDamage));
  EXPECT_EQ(HealthOf(limb), 100 - wall->damage);
}

}  // namespace
