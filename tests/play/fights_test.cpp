

/*
 * Plays out whole fights in a simulated scene and judges them by their results: who is wounded,
 * who still lives and who holds which weapon. The Fights tests run once in each of two scenes,
 * while the Plovik and Kelmar ones keep to a single scene. A test builds a Sandbox, places
 * fighters and weapons by world position, starts them by a direct call or a press on the screen,
 * then lets game time pass until a condition holds or its time limit runs out. A WaitUntil that is
 * expected to be false therefore watches for the whole of its limit.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "fighters/held_weapon.h"
#include "fighters/kelmar/ragdoll_controller.h"
#include "support/fighters.h"
#include "support/sandbox.h"
#include "weapons/melee_attack.h"

using namespace engine;
using fighters::Ragdoll;
using fighters::RagdollWeapone;

namespace {

/// The widest gap between the two ends of a joint on or below the object.
float WidestJoint(const Object& top) {
  // Stays 0 when the tree has no enabled joint, so an upper bound on the result then passes.
  float widest = 0;
  for (const auto& joint : top.GetAllInTree<Joint>()) {
    if (joint->IsEnabled()) widest = std::max(widest, Distance(joint->WorldAnchor(), joint->WorldConnectedAnchor()));
  }
  return widest;
}

int Living() {
  // Looks at the whole scene, so a fighter that is dead but still lying there is found and not
  // counted.
  return static_cast<int>(std::ranges::count_if(FindAll<Ragdoll>(), [](const auto& each) { return each->isAlive; }));
}

class Fights : public testing::TestWithParam<TestScene> {};
// The suffix of a test's name comes from SetOf, so it must give a different result for the two
// scenes, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Fights, testing::Values(kPlovik, kKelmar),
                         [](const auto& scene) { return SetOf(scene.param); });

TEST_P(Fights, EveryWeaponIsTakenUpTurnedAndDroppedWithoutHarmToItsHolder) {
  Sandbox game(GetParam());
  int held = 0;
  for (const controls::Item& item : game.Items()) {
    SCOPED_TRACE(item.itemName);
    const auto object = Instantiate(item.itemPrefap, {-2, 3});
    if (const auto weapon = object->Get<RagdollWeapone>()) {
      // Items without this component are just spawned and destroyed again.
      ++held;
      const auto holder = Fighter(game, GetParam(), 0);
      // The count has already gone up, so the first holder starts facing -1, the second 1, and so
      // on in turn.
      holder->SetDirection(held % 2 == 0 ? 1 : -1);
      weapon->ApplyToRagdoll(*holder);
      // The direction flips at the end of a pass, so the two passes check both ways of facing.
      for (int turns = 0; turns < 2; ++turns) {
        const auto thrown = [&] { return Distance(holder->Head()->Position(), {0, 2}) > 1; };
        // Besides catching a holder whose head strays more than 1 from (0, 2), this wait gives the
        // joints 0.7 seconds to settle before their gaps are measured.
        EXPECT_FALSE(game.WaitUntil(thrown, 0.7F));
        EXPECT_LT(WidestJoint(holder->object()), 0.08);
        EXPECT_LT(WidestJoint(*object), 0.08);
        EXPECT_LT(Distance(object->Position(), holder->firstHandGrabTransform->Position()), 0.5);
        // The product is positive when both signs agree: a weapon facing -0.9 with a holder turned
        // to -1 gives 0.9.
        EXPECT_GT(object->Facing().x * holder->lastDirection, 0);
        // Turning a weapon half round to point left would put its top below, so its y scale has to
        // change sign with the direction.
        EXPECT_EQ(Sign(object->WorldScale().y), holder->lastDirection) << "upside down";
        holder->SetDirection(-holder->lastDirection);
      }
      EXPECT_FALSE(IsWounded(*holder));
      weapon->RealseWeapone();
      game.RunFrames(3);
      EXPECT_FALSE(object->Get<Joint>());
      holder->object().Destroy();
    }
    object->Destroy();
    game.RunFrames(1);
  }
  // Keeps the test from passing on a list where few or no items count as weapons.
  EXPECT_GE(held, 24);
}

TEST_P(Fights, AGunHitsAStandingTargetEightAwayOnEitherSide) {
  Sandbox game(GetParam());
  for (const char* gun : {"firearms/pistol", "firearms/rifle"}) {
    for (const float side : {1.0F, -1.0F}) {
      // With side 1 the shooter stands at -4 and the target at 4; with -1 they change places.
      const auto shooter = Fighter(game, GetParam(), -4 * side);
      const auto target = Fighter(game, GetParam(), 4 * side);
      const auto weapon = Arm(game, GetParam(), *shooter, gun);
      // A Kelmar gunner walks on into the target, whose fists are not to count.
      for (const auto& fist : target->GetAllInTree<weapons::MeleeAttack>()) fist->Remove();
      shooter->AutoAttackChange(true);
      EXPECT_TRUE(game.WaitUntil([&] { return IsWounded(*target); }, 4)) << gun << side;
      EXPECT_FALSE(IsWounded(*shooter)) << gun << side;
      // The sandbox is shared by all four rounds, so the two fighters and the gun must go before
      // the next pair is placed.
      for (Object* each : {&shooter->object(), &target->object(), &weapon->object()}) each->Destroy();
      game.Wait(1);
    }
  }
}

TEST_P(Fights, TheHolderOfAJetGunWalksUpUntilItReaches) {
  for (const char* gun : {"firearms/flamethrower", "firearms/acid_gun"}) {
    // A new sandbox for the second gun keeps the fumes and flames of the first out of its round.
    Sandbox game(GetParam());
    const auto shooter = Fighter(game, GetParam(), -4);
    const auto target = Fighter(game, GetParam(), 4);
    Arm(game, GetParam(), *shooter, gun);
    shooter->AutoAttackChange(true);
    // Acid takes no health: it shows as fumes on the limb.
    const size_t emitters = target->GetAllInTree<ParticleEmitter>().size();
    // Emitters are compared with the number taken before any time passed, so those the target
    // began with don't count as a hit.
    const auto touched = [&] {
      return IsWounded(*target) || target->GetAllInTree<ParticleEmitter>().size() > emitters;
    };
    EXPECT_TRUE(game.WaitUntil(touched, 12)) << gun;
  }
}

TEST_P(Fights, FiveFightersLeftAloneFightUntilSomeDie) {
  Sandbox game(GetParam());
  for (const float x : {-6.0F, -3.0F, 0.0F, 3.0F, 6.0F}) {
    const auto fighter = Fighter(game, GetParam(), x);
    // One set is switched on fighter by fighter; the other gets a single button press after all
    // five are in place.
    if (GetParam() == kPlovik) fighter->AutoAttackChange(true);
  }
  if (GetParam() == kKelmar) game.Press("Attack all");
  // Five start, so at least two must have died within 90 seconds.
  EXPECT_TRUE(game.WaitUntil([] { return Living() <= 3; }, 90));
}

TEST_P(Fights, AGuardCarriesItsShieldUntilItDiesAndNobodyFetchesIt) {
  Sandbox game(GetParam());
  const auto guard = game.Place("Guard", {-2, 2})->Get<Ragdoll>();
  const auto other = Fighter(game, GetParam(), 3);
  game.Wait(1.5F);
  const auto shield = guard->currentWeapone;
  // The checks below go through the shield, so the test stops here without one.
  ASSERT_TRUE(shield);
  EXPECT_NEAR(shield->Angle(), 0, 10);
  // Set by hand so that the next call has something to clear: going over to auto attack must
  // cancel a walk that was under way.
  guard->moveRight = true;
  guard->AutoAttackChange(true);
  EXPECT_FALSE(guard->moveRight);

  guard->Dead();
  // The joint is looked for two frames after the death, which leaves time for its removal.
  game.RunFrames(2);
  EXPECT_FALSE(shield->Get<Joint>());
  EXPECT_FALSE(other->GetWeapone());
}

TEST(PlovikFights, AFighterFetchesAWeaponFiveAwayClosesInAndWounds) {
  for (const char* name : {"Sword", "Battle Axe", "Pistol", "Rifle"}) {
    for (const float side : {1.0F, -1.0F}) {
      SCOPED_TRACE(testing::Message() << name << side);
      Sandbox game(kPlovik);
      // With side 1 the weapon lies at -6, the fighter stands at -1 and the enemy at 3, so it must
      // first go five units away from the enemy and then come back.
      const auto weapon = game.Place(name, {-6 * side, 1});
      const auto fighter = Fighter(game, kPlovik, -side);
      const auto enemy = Fighter(game, kPlovik, 3 * side);
      fighter->AutoAttackChange(true);
      // Without the weapon in hand the wound below would prove nothing, so the test ends here.
      ASSERT_TRUE(game.WaitUntil([&] { return fighter->currentWeapone == weapon->Get<RagdollWeapone>(); }, 8));
      const auto feet = fighter->GetAllInTree<weapons::MeleeAttack>();
      for (const auto& striker : feet) striker->Remove();  // Only the weapon is to count.
      EXPECT_TRUE(game.WaitUntil([&] { return IsWounded(*enemy); }, 15));
    }
  }
}

TEST(PlovikFights, ThePanelArmsADummyWhichFightsOnceItCloses) {
  Sandbox game(kPlovik);
  const auto fighter = Fighter(game, kPlovik, -3);
  const auto enemy = Fighter(game, kPlovik, 2);
  game.Spawn("plovik/firearms/pistol", {-4.5F, 0.5F});
  game.TapAt(fighter->Head()->Position());
  game.Press("Activate");
  // Checked with no wait in between, so the button itself must have armed the fighter.
  ASSERT_TRUE(fighter->currentWeapone);

  game.Press("Auto attack");
  // With the panel still open, three seconds must pass without a wound, although auto attack is
  // already on.
  EXPECT_FALSE(game.WaitUntil([&] { return IsWounded(*enemy); }, 3));
  game.Press("Done");
  EXPECT_TRUE(game.WaitUntil([&] { return IsWounded(*enemy); }, 5));
}

TEST(KelmarFights, ThePopupTakesFiresDropsAndSwitchesAutoAttack) {
  Sandbox game(kKelmar);
  const auto fighter = Fighter(game, kKelmar, 0).As<Kelmar::RagdollController>();
  const auto enemy = Fighter(game, kKelmar, -5);
  const auto rifle = game.Spawn("kelmar/firearms/rifle", {5, 0.5})->Get<RagdollWeapone>();
  game.Wait(1);
  game.TapAt(fighter->Head()->Position());
  game.TapAt(fighter->Head()->Position());

  game.Press("Take weapon");
  ASSERT_EQ(fighter->currentWeapone, rifle);
  game.Wait(0.5F);
  game.Press("Punch");
  // The enemy is five units off, so the wound has to come from the rifle: the same button fires
  // when a gun is held.
  EXPECT_TRUE(game.WaitUntil([&] { return IsWounded(*enemy); }, 1));
  // A second press of the button that took the rifle lets it go.
  game.Press("Take weapon");
  EXPECT_FALSE(rifle->hasPicked);

  game.Press("More moves");
  game.Press("Auto attack");
  // The rifle was dropped just before, so switching on auto attack must also pick it up again.
  EXPECT_TRUE(fighter->isAutoAttack && rifle->hasPicked);
  EXPECT_TRUE(game.WaitUntil([&] { return !enemy->isAlive; }, 40));
  game.Press("Auto attack");
  game.Press("Drop weapon");
  // Fails if either of the two is still true.
  EXPECT_FALSE(fighter->isAutoAttack || rifle->hasPicked);
}

TEST(KelmarFights, AnArmedFighterOfEitherBuildTurnsItsGunOnANearerEnemy) {
  for (const char* character : {"kelmar/ragdolls/human", "kelmar/ragdolls/hopper"}) {
    for (const char* gun : {"firearms/pistol", "firearms/rifle"}) {
      Sandbox game(kKelmar);
      const auto fighter = Stand(game, character)->Get<Kelmar::RagdollController>();
      Fighter(game, kKelmar, 12);
      const auto weapon = Arm(game, kKelmar, *fighter, gun);
      // Called while the enemy at 12 is the sole target, so the one added at -7 afterwards forces
      // a change of target and of side.
      fighter->AutoAttack();
      const auto nearer = Fighter(game, kKelmar, -7);
      game.Wait(1.2F);
      // For a unit vector this means within about 25 degrees of straight left.
      EXPECT_LT(weapon->object().Facing().x, -0.9) << character << gun;
      EXPECT_EQ(fighter->curentTarget, nearer);
    }
  }
}

TEST(KelmarFights, ABareFistWoundsOnEitherSide) {
  for (const float side : {1.0F, -1.0F}) {
    Sandbox game(kKelmar);
    const auto fighter = Fighter(game, kKelmar, 0).As<Kelmar::RagdollController>();
    const auto enemy = Fighter(game, kKelmar, 0.9F * side);
    fighter->Move({side, 0});
    game.Wait(1);
    // A second of pushing against the enemy must not wound it, so that the wound below can be put
    // down to the punches.
    EXPECT_FALSE(IsWounded(*enemy)) << side;
    for (int punches = 0; punches < 4; ++punches) {
      fighter->Puch();
      game.Wait(0.4F);
    }
    EXPECT_TRUE(IsWounded(*enemy)) << side;
  }
}

TEST(KelmarFights, APunchWithAMeleeWeaponWoundsOnEitherSide) {
  for (const char* name : {"melee/sword", "melee/axe"}) {
    for (const float side : {1.0F, -1.0F}) {
      Sandbox game(kKelmar);
      const auto fighter = Fighter(game, kKelmar, 0).As<Kelmar::RagdollController>();
      const auto enemy = Fighter(game, kKelmar, 1.3F * side);
      // The weapon lies behind the fighter, at -4 when the enemy stands at 1.3, so it cannot touch
      // the enemy from where it starts.
      game.Spawn(std::string("kelmar/") + name, {-4 * side, 0.5});
      fighter->CharacterActive();
      game.Wait(0.5F);
      fighter->Puch();
      EXPECT_TRUE(game.WaitUntil([&] { return IsWounded(*enemy); }, 2.5F)) << name << side;
    }
  }
}

}  // namespace
