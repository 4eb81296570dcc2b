/*
 * Checks when a contact with a melee weapon hurts a limb. Most tests pass made-up contacts
 * straight to `OnContactBegin`, so that the impulse and place of a hit are exact and no physics
 * has to run; the sound test flies a real sword through played frames instead.
 */
#include "weapons/kelmar/melee_attack.h"
#include "engine/audio/mixer.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"
#include "support/limbs.h"
#include "weapons/plovik/melee_attack.h"

namespace {

TEST(MeleeAttack, APlovikSwordNeedsAHardContactOnItsBlade) {
  TestGame game;
  const auto limb = LimbOf(Stand(game, "plovik/ragdolls/dummy", 5), "head");
  const auto sword = game.Spawn("plovik/melee/sword", {})->Get<Plovik::Sword>();
  const auto strike = [&](float impulse, float x) {
    sword->OnContactBegin(TestContact(sword->object(), limb->object(), impulse).At({x, 0}));
    return HealthOf(limb);
  };
  EXPECT_EQ(strike(sword->implusDamage - 0.1F, 0.8F), 100);
  EXPECT_EQ(strike(300, 0), 100) << "the hilt";
  sword->active = false;
  EXPECT_EQ(strike(300, 0.8F), 100);
  sword->active = true;
  // Only this last strike may land, which is why the ones before it can all expect full health. An
  // impulse equal to the threshold is enough.
  EXPECT_EQ(strike(sword->implusDamage, 0.8F), 100 - sword->damage);
}

TEST(MeleeAttack, AnUnarmedPlovikFighterTakesTheWeaponInsteadOfTheHit) {
  TestGame game;
  const auto limb = LimbOf(Stand(game, "plovik/ragdolls/dummy", 5), "head");
  limb->m_controller->isAutoAttack = true;
  // The first club ends up in the empty hand and costs no health. The fighter is then armed, so
  // the second one hurts and leaves 90.
  for (const int health : {100, 90}) {
    const auto club = game.Build(R"({"components": {
      "RigidBody": {}, "BoxCollider": {}, "Plovik::MeleeAttack": {}, "fighters::RagdollWeapone": {}}})");
    club->Get<Plovik::MeleeAttack>()->OnContactBegin(TestContact(*club, limb->object(), 100));
    EXPECT_EQ(HealthOf(limb), health);
    EXPECT_TRUE(limb->m_controller->currentWeapone);
  }
}

TEST(MeleeAttack, ASwingSoundsAtMostOnceASecond) {
  TestGame game(kPlovik);
  engine::FindObject("Room")->SetActive(false);  // It flies for longer than the room is wide.
  const auto sword = game.Spawn("plovik/melee/sword", {-100, 100})->Get<Plovik::Sword>();
  game.Wait(0.5F);
  EXPECT_EQ(engine::TimesPlayed(sword->activeSoundClip.Name()), 0);
  sword->rigid->SetVelocity({-25, 0});
  game.Wait(2.5F);
  // With at least a second between sounds, 2.5 seconds of fast flight have room for three, at
  // about 0, 1 and 2 seconds.
  EXPECT_EQ(engine::TimesPlayed(sword->activeSoundClip.Name()), 3);
}

TEST(MeleeAttack, AKelmarFistSparesOnlyItsOwnRagdoll) {
  TestGame game;
  const auto human = Stand(game, "kelmar/ragdolls/human");
  const auto fist = LimbOf<Kelmar::MeleeAttack>(human, "rightHand");
  const auto own = LimbOf(human, "head");
  const auto other = LimbOf(Stand(game, "kelmar/ragdolls/human", 5), "head");
  for (body::Limb* head : {own, other})
    fist->OnContactBegin(TestContact(fist->object(), head->object(), 2 * fist->implusDamage));
  EXPECT_FALSE(own->hurt);
  // Damage grows with the impulse here: twice the threshold costs twice `damage`.
  EXPECT_EQ(HealthOf(other), other->healState_1 - 2 * fist->damage);
}

}  // namespace
