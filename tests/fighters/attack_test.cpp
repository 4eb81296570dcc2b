/*
 * Runs fighters and their held weapons in a small simulated scene and checks how orders, timers
 * and joints play out over frames. A test opens a Sandbox for one fighter set, stands fighters at
 * chosen x positions, arms them and gives an order. It then lets simulated time pass, because
 * seating a weapon, swinging it and cleaning up after a loss take frames to happen. The first
 * tests cover the routine that decides when to walk, fetch or fire; the later ones cover the
 * weapon itself and what it changes on its holder's arms and must put back.
 */
#include "engine/physics/rigid_body.h"
#include "fighters/attack/attack_states.h"
#include "fighters/attack/firearm_routines.h"
#include "fighters/balance_motor.h"
#include "fighters/held/one_hand_firearm.h"
#include "fighters/held/one_hand_melee.h"
#include "fighters/held/two_hand_melee.h"
#include "fighters/plovik/ragdoll_controller.h"
#include "support/fighters.h"
#include "support/sandbox.h"
#include "weapons/bullet.h"

using namespace engine;
using namespace fighters;

namespace {

// The paths leave out the fighter set, because Arm takes it as a separate argument; a direct Spawn
// has to spell it out, as in "plovik/melee/sword".
constexpr const char* kOneOfEachKind[] = {"melee/sword", "melee/axe", "firearms/pistol", "firearms/rifle"};

/// Counts the attacks that a routine orders.
struct CountingWeapon : RagdollWeapone {
  void Attack(Ragdoll& /*controller*/) override { ++attacks; }
  int attacks = 0;
};

// Judges by the type of the current state object. A fighter with no state counts as not fetching,
// since a dynamic_cast of null gives null.
bool IsFetching(const Ragdoll& fighter) {
  return dynamic_cast<RagdollGetWeaponeState*>(fighter.currentState.get()) != nullptr;
}

TEST(AttackRoutines, EachWeaponHasItsOwnAndAllHaltWithoutAnEnemy) {
  Sandbox game(kPlovik);
  // A null weapon stands for bare hands. The second string is compared with the name that the
  // fighter stores in attackUpdater.
  const std::pair<const char*, const char*> cases[] = {{nullptr, "FreehandUpdater"},
                                                       {"melee/sword", "SingleHandUpdater"},
                                                       {"melee/axe", "DuakHandUpdater"},
                                                       {"firearms/pistol", "RangedSingleHandUpdater"},
                                                       {"firearms/rifle", "RagdollRangedDualHandUpdater"}};
  for (const auto& [weapon, routine] : cases) {
    const auto fighter = Fighter(game, kPlovik, 0).As<Plovik::RagdollController>();
    if (weapon != nullptr) Arm(game, kPlovik, *fighter, weapon);
    // Set by hand so that the check below means something: it passes only if the fighter has been
    // halted, not because the flag was never raised.
    fighter->moveLeft = true;
    fighter->AutoAttackChange(true);
    game.RunFrames(2);
    EXPECT_EQ(fighter->attackUpdater, routine);
    EXPECT_FALSE(fighter->moveLeft);
    // The next case must start without an enemy too, so this fighter goes before another is placed
    // on the same spot.
    fighter->object().Destroy();
  }
}

TEST(AttackRoutines, AFetchEndsWhenTheWeaponIsTakenOrAnArmIsLost) {
  Sandbox game(kPlovik);
  const auto fighter = Fighter(game, kPlovik, 0);
  const auto rival = Fighter(game, kPlovik, 6);
  // The sword lies to the left at -6 and the rival stands to the right at 6, so the direction of
  // walking tells which of the two the fighter is after.
  const auto sword = game.Spawn("plovik/melee/sword", {-6, 0.3})->Get<RagdollWeapone>();
  fighter->AutoAttackChange(true);
  game.RunFrames(3);
  EXPECT_TRUE(IsFetching(*fighter) && fighter->moveLeft);
  sword->ApplyToRagdoll(*rival);
  game.RunFrames(3);
  EXPECT_TRUE(!IsFetching(*fighter) && fighter->moveRight);

  sword->RealseWeapone();
  game.RunFrames(3);
  EXPECT_TRUE(IsFetching(*fighter));
  // The sword is free again and the fighter is on its way to it, so only the lost hand can end
  // this fetch.
  LimbOf(&fighter->object(), "leftHand")->DestroyHingeJoint();
  game.RunFrames(3);
  EXPECT_FALSE(IsFetching(*fighter));
}

TEST(AttackRoutines, AGunnerClosesInPastItsRangeFiresFourShotsAndPauses) {
  Sandbox game(kPlovik);
  const auto fighter = Fighter(game, kPlovik, 0);
  const auto enemy = Fighter(game, kPlovik, 0);
  CountingWeapon weapon;
  fighter->currentWeapone = &weapon;
  RagdollRangedDualHandUpdater routine(0.1F, 100);
  // Steps the routine by hand without running a frame of the game. Nobody walks or falls in
  // between, so the heads are exactly the given distance apart at each call.
  const auto frameAt = [&](float distance) {
    enemy->Head()->SetPosition(fighter->Head()->Position() + Vec2{distance, 0});
    routine.UpdateAttack(*fighter);
  };
  // Walking and firing have different limits: a fighter that is closing in walks on at 7.1 and
  // stops at 6.9, but once it has stopped, 7.9 is still near enough to fire from without walking
  // again.
  for (const float distance : {8.1F, 7.5F, 7.1F}) frameAt(distance);
  EXPECT_TRUE(fighter->moveRight);
  frameAt(6.9F);
  EXPECT_FALSE(fighter->moveRight);
  frameAt(7.9F);
  EXPECT_EQ(weapon.attacks, 1);

  for (int frame = 0; frame < 60; ++frame) frameAt(7.9F);
  // One shot came before the loop, so sixty further calls add only three: the burst ends at four
  // and the pause holds back the rest.
  EXPECT_EQ(weapon.attacks, 4);
  while (routine.deltaWaiting > 0) frameAt(7.9F);
  EXPECT_EQ(weapon.attacks, 5) << "the timer ran on through the pause";
}

TEST(HeldWeapon, APistolFirstOnlyNamesItsTargetAndRelaxesWhenThatDies) {
  Sandbox game(kPlovik);
  const auto holder = Fighter(game, kPlovik, 0);
  const auto target = Fighter(game, kPlovik, 7);
  const auto pistol = Arm(game, kPlovik, *holder, "firearms/pistol").As<OneHandFirearm>();
  game.Wait(0.3F);
  pistol->Attack(*target);
  // The first order must leave the scene without a bullet; the pistol fires at the second order,
  // one frame later.
  EXPECT_FALSE(FindFirst<weapons::Bullet>());
  game.RunFrames(1);
  pistol->Attack(*target);
  EXPECT_TRUE(FindFirst<weapons::Bullet>());

  target->Dead();
  game.RunFrames(1);
  // The holder is alive and still armed here, so this is not the clean-up of a dropped weapon. The
  // death of the target alone must unlock the hand, give the hand joint its limits again and
  // return the upper arm to its default force.
  EXPECT_FALSE(pistol->handLock);
  EXPECT_TRUE(holder->handJoints[0]->UsesLimits());
  EXPECT_EQ(holder->upperRigtHand->currentBalanceForce, holder->upperRigtHand->defaultBalanceForce);
}

TEST(HeldWeapon, EveryWayOfLosingItLeavesItFreeToBeTakenAgain) {
  // The three endings are a plain release, the holder's death and the removal of its whole object.
  // After the last one there is no holder left to tidy up, so the weapon has to come free
  // regardless.
  const std::function<void(Ragdoll&)> endings[] = {[](Ragdoll& holder) { holder.currentWeapone->RealseWeapone(); },
                                                   [](Ragdoll& holder) { holder.Dead(); },
                                                   [](Ragdoll& holder) { holder.object().Destroy(); }};
  Sandbox game(kPlovik);
  const auto enemy = Fighter(game, kPlovik, 12);
  for (const char* name : kOneOfEachKind) {
    for (const auto& end : endings) {
      SCOPED_TRACE(name);
      const auto holder = Fighter(game, kPlovik, 0);
      const auto weapon = Arm(game, kPlovik, *holder, name);
      // In the middle of a swing, or of being seated.
      weapon->Attack(*enemy->Head());
      game.RunFrames(2);
      end(*holder);
      game.Wait(0.2F);
      // A joint left on the weapon would tie it to its old holder even with hasPicked cleared, so
      // both are checked, along with normal gravity.
      EXPECT_FALSE(weapon->hasPicked || weapon->Get<Joint>());
      EXPECT_EQ(weapon->Get<RigidBody>()->GravityScale(), 1);

      const auto heir = Fighter(game, kPlovik, -5);
      weapon->ApplyToRagdoll(*heir);
      game.Wait(0.3F);
      EXPECT_LT(Distance(weapon->Position(), heir->firstHandGrabTransform->Position()), 0.1);
      // After the third ending the holder is already gone and its reference reads as null, hence
      // the test before each Destroy. Clearing the scene keeps the twelve rounds, four weapons by
      // three endings, apart.
      for (Component* each : std::initializer_list<Component*>{holder, heir, weapon}) {
        if (each != nullptr) each->object().Destroy();
      }
    }
  }
}

TEST(HeldWeapon, APistolDroppedWhileAimingAndTurningStartsAfreshWithItsNextHolder) {
  Sandbox game(kPlovik);
  const auto target = Fighter(game, kPlovik, 7);
  const auto holder = Fighter(game, kPlovik, 0);
  const auto pistol = Arm(game, kPlovik, *holder, "firearms/pistol").As<OneHandFirearm>();
  game.Wait(0.3F);
  pistol->Attack(*target);
  game.RunFrames(1);
  ASSERT_TRUE(pistol->handLock);
  // Turning while the hand is locked on a target puts the pistol into its setting phase, and it is
  // released in the middle of that.
  holder->SetDirection(-holder->lastDirection);
  game.RunFrames(1);
  ASSERT_TRUE(pistol->setting);
  pistol->RealseWeapone();
  holder->object().Destroy();
  game.Wait(0.5F);

  const auto heir = Fighter(game, kPlovik, -4);
  pistol->ApplyToRagdoll(*heir);
  // A new holder's first order must again only name the target. A lock left over from the last
  // holder would let this call fire at once.
  pistol->Attack(*target);
  EXPECT_FALSE(FindFirst<weapons::Bullet>()) << "it was still aiming for its last holder";
  game.Wait(0.3F);
  heir->SetDirection(-heir->lastDirection);
  game.Wait(0.5F);
  EXPECT_FALSE(pistol->setting);
  EXPECT_EQ(pistol->currentDirection, heir->lastDirection);
  EXPECT_LT(Distance(pistol->Position(), heir->firstHandGrabTransform->Position()), 0.1);
}

TEST(HeldWeapon, AGunIsTossedUpWhenAnArmThatItNeedsIsLost) {
  Sandbox game(kKelmar);
  const auto target = Fighter(game, kKelmar, 10);
  float x = 0;
  // The first holder stays in the scene, so the next stands 3 further on: at 3 and then at 6, both
  // short of the target at 10.
  for (const auto& [name, limb] : {std::pair{"firearms/pistol", "rightHand"}, {"firearms/rifle", "leftHand"}}) {
    const auto holder = Fighter(game, kKelmar, x += 3);
    const auto gun = Arm(game, kKelmar, *holder, name);
    gun->Attack(*target);
    game.Wait(0.5F);
    // Read before the arm goes, because the toss is measured from here: two frames later the gun
    // must be 2 units higher.
    const float height = gun->Position().y;
    LimbOf(&holder->object(), limb)->DestroyHingeJoint();
    game.RunFrames(2);
    EXPECT_FALSE(gun->hasPicked);
    EXPECT_NEAR(gun->Position().y, height + 2, 0.1);
  }
}

TEST(HeldWeapon, ATwoHandStrikeTakesTwoSecondsAndIgnoresFurtherOrders) {
  for (const auto& [x, highest] : {std::pair{9.0F, 180}, {-9.0F, 40}}) {
    Sandbox game(kKelmar);
    const auto holder = Fighter(game, kKelmar, 0);
    const auto target = Fighter(game, kKelmar, x);
    const auto axe = Arm(game, kKelmar, *holder, "melee/axe").As<TwoHandMelee>();
    axe->Attack(*target->Head());
    game.Wait(1.2F);
    // For an enemy on the right the axe should be near 180 degrees at this moment, for one on the
    // left near 180 - 40 = 140. DeltaAngle keeps the comparison right across the wrap at 360.
    EXPECT_NEAR(DeltaAngle(axe->Angle(), x > 0 ? highest : 180 - highest), 0, 15);
    // This order comes 1.2 seconds into the strike and must change nothing. The strike still runs
    // at 1.9 seconds and is over at 2.15; had the order restarted it, it would last until about
    // 3.2.
    axe->Attack(*target->Head());
    game.Wait(0.7F);
    EXPECT_TRUE(axe->isOnAttack);
    game.Wait(0.25F);
    EXPECT_FALSE(axe->isOnAttack);
  }
}

TEST(HeldWeapon, ASwordHardensTheUpperArmAndOnlyAKelmarForearmToo) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    SCOPED_TRACE(SetOf(scene));
    Sandbox game(scene);
    const auto holder = Fighter(game, scene, 0);
    const auto target = Fighter(game, scene, 1.5F);
    // Taken before the sword is in hand, because a Plovik forearm is expected to keep exactly this
    // force afterwards.
    const float forearmForce = holder->lowerRightHand->balanceForce;
    const auto sword = Arm(game, scene, *holder, "melee/sword").As<OneHandMelee>();
    ASSERT_TRUE(sword->hasPicked);
    EXPECT_EQ(holder->upperRigtHand->currentBalanceForce, 250);
    EXPECT_EQ(holder->lowerRightHand->currentBalanceForce, scene == kKelmar ? 250 : forearmForce);

    // Whatever the forearm's force, the blade goes round with the arm.
    game.Wait(0.5F);
    const float atRest = sword->Angle();
    float widest = 0;
    sword->Attack(*target->Head());
    // The limit of 120 frames keeps a swing that never ends from hanging the test; the check after
    // the loop then reports it. The widest angle is kept because the blade may have come back by
    // the time the swing is over.
    for (int frame = 0; frame < 120 && sword->isOnAttack; ++frame) {
      game.RunFrames(1);
      widest = std::max(widest, std::abs(DeltaAngle(atRest, sword->Angle())));
    }
    EXPECT_FALSE(sword->isOnAttack);
    EXPECT_GT(widest, 60);

    sword->RealseWeapone();
    // Read straight after the release, with no frame in between. Both arm parts drop to 0, even
    // the Plovik forearm that the sword had not hardened.
    EXPECT_EQ(holder->upperRigtHand->currentBalanceForce, 0);
    EXPECT_EQ(holder->lowerRightHand->currentBalanceForce, 0);
  }
}

TEST(HeldWeapon, ACopyOfAHeldOneIsFree) {
  Sandbox game(kPlovik);
  float x = -8;
  for (const char* name : kOneOfEachKind) {
    const auto weapon = Arm(game, kPlovik, *Fighter(game, kPlovik, x += 3), name);
    game.Wait(0.2F);
    const auto copy = Clone(weapon->object(), {x, 5}, 0);
    game.RunFrames(1);
    // The copy must lose its hold without costing the original its own, so both weapons are
    // checked.
    EXPECT_FALSE(copy->Get<Joint>()) << name;
    EXPECT_TRUE(weapon->Get<Joint>()) << name;
  }
}

}  // namespace
