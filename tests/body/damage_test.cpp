/*
 * Limbs of both sets are hit in different ways, and the tests follow their health, their state and
 * their ragdoll. A Plovik limb has 100 points while intact, then healState_1 while hurt and
 * healState_2 once cut off, and damage beyond one stage carries into the next. A Kelmar limb
 * starts out with healState_1. Waits just short of or past a whole second pin down bleeding and
 * removal.
 */
#include "body/blood_pool.h"
#include "body/kelmar/body_path.h"
#include "body/kelmar/body_path_state.h"
#include "body/plovik/body_path.h"
#include "controls/sandbox_references.h"
#include "engine/physics/simulation.h"
#include "engine/scene/template.h"
#include "fighters/balance_motor.h"
#include "fighters/ragdoll.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using body::body_material;
using body::DamageBranch;

namespace {

constexpr const char* kDummy = "plovik/ragdolls/dummy";
constexpr const char* kHuman = "kelmar/ragdolls/human";

TEST(Damage, APlovikForearmBleedsUntilItIsCutOffPiecedAndGone) {
  TestGame game(kPlovik);
  const auto dummy = Stand(game, kDummy);
  const auto forearm = LimbOf(dummy, "rightHand");
  const auto arm = LimbOf(dummy, "righArm");

  // The first 100 points end the intact state, and the other 30 come off the hurt state's
  // healState_1.
  Shoot(forearm, 130);
  EXPECT_TRUE(IsIn<Plovik::BodyPathHurtState>(forearm));
  EXPECT_EQ(HealthOf(forearm), forearm->healState_1 - 30);
  // Bleeding takes 20 more points in just over two seconds, with no further hit.
  game.Wait(2.1F);
  EXPECT_EQ(HealthOf(forearm), forearm->healState_1 - 50);

  ASSERT_TRUE(game.WaitUntil([&] { return IsIn<Plovik::BodyPathCutedState>(forearm); }, 30));
  EXPECT_FALSE(IsJointed(forearm));
  EXPECT_EQ(HealthOf(forearm), forearm->healState_2);
  EXPECT_TRUE(IsIn<Plovik::BodyPathHurtState>(arm)) << "the neighbour takes 100";
  // While attached, limbs of one dummy may pass through each other; a severed forearm has to
  // collide with the leg again.
  EXPECT_FALSE(IsCollisionIgnored(*forearm->Get<engine::Collider>(), *LimbOf<engine::Collider>(dummy, "leftLeg")));

  ASSERT_TRUE(game.WaitUntil([&] { return IsIn<Plovik::BodyPathPieced>(forearm); }, 30));
  EXPECT_TRUE(game.WaitUntil([&] { return !forearm; }, 30));
}

TEST(Damage, AnOverflowThatEmptiesTheHurtStateCutsAtOnce) {
  TestGame game(kPlovik);
  const auto dummy = Stand(game, kDummy);
  const auto head = LimbOf(dummy, "head");
  // Enough to empty the intact and the hurt state with one shot. The head must not linger in the
  // hurt state at zero, and losing it kills the ragdoll.
  Shoot(head, 100 + head->healState_1);
  EXPECT_TRUE(IsIn<Plovik::BodyPathCutedState>(head));
  EXPECT_FALSE(dummy->Get<fighters::Ragdoll>()->isAlive);

  // Emptying the severed head as well takes the last balance motors from the dummy.
  Shoot(head, head->healState_2);
  EXPECT_TRUE(dummy->GetAllInTree<fighters::BalanceMotor>().empty());
}

TEST(Damage, AKelmarBulletWoundsOnlyThatLimbAndPaysTwiceTheFirstTime) {
  Sandbox game(kKelmar);
  const auto thigh = LimbOf(Stand(game, kHuman), "ThighLeft");
  const auto bystander = LimbOf(Stand(game, kHuman, 3), "ThighLeft");
  const engine::PixelBuffer before = PixelsOf(thigh);
  const int coins = controls::SandboxReferences::currentCoin();

  Shoot(thigh, 10);
  EXPECT_TRUE(IsIn<Kelmar::BodyPathHurtState>(thigh));
  EXPECT_EQ(HealthOf(thigh), thigh->healState_1 - 10);
  EXPECT_EQ(DifferingPixels(PixelsOf(thigh), before), 36);
  // Both limbs start with the same picture, so the bystander is compared with the thigh before the
  // shot. A wound painted into a shared picture would show up here.
  EXPECT_EQ(PixelsOf(bystander), before);
  EXPECT_EQ(controls::SandboxReferences::currentCoin(), coins + 2);
  // Bleeding costs this limb 100 points in the first second or so.
  game.Wait(1.1F);
  EXPECT_EQ(HealthOf(thigh), thigh->healState_1 - 110);
}

// The sender's damage is 10, which the dummy loses at an impulse of 900 unless it is rubble. The
// human's rows fit a tenth of the impulse for flesh and a hundredth for steal, rounded down: 255
// costs 25, 199 costs 1 and 99 costs nothing.
TEST(Damage, MeleeDependsOnTheSetAndTheMaterial) {
  const struct {
    const char* ragdoll;
    body_material material;
    float impulse;
    int loss;
    bool bleeds;
  } cases[] = {
      {kDummy, body_material::human, 900, 10, true},  {kDummy, body_material::steal, 900, 10, false},
      {kDummy, body_material::rubble, 900, 0, false}, {kHuman, body_material::human, 255, 25, true},
      {kHuman, body_material::steal, 199, 1, false},  {kHuman, body_material::steal, 99, 0, false},
      {kHuman, body_material::rubble, 900, 0, false},
  };
  TestGame game;
  const TestSender blade(DamageBranch::kMelee, 10);
  for (const auto& each : cases) {
    const auto limb = LimbOf(Stand(game, each.ragdoll), "leftLeg");
    limb->body_Material = each.material;
    limb->TakeHit(&blade, body::MeleeHit{TestContact(limb->object(), limb->object(), each.impulse)});
    // Comparing the names as pointers works because the table holds kDummy itself. The streamed
    // difference is the row's index, which tells the rows apart on failure.
    EXPECT_EQ(HealthOf(limb), (each.ragdoll == kDummy ? 100 : limb->healState_1) - each.loss) << &each - cases;
    EXPECT_EQ(limb->hurt, each.bleeds) << &each - cases;
  }
}

TEST(Damage, BlastsFallOffAndNeverHeal) {
  TestGame game;
  const auto limb = LimbOf(Stand(game, kDummy), "leftLeg");
  const TestSender bomb(DamageBranch::kBlast, 45);
  const TestSender lightning(DamageBranch::kNone, 45);
  // Half of 45 is 22.5, of which 22 points are taken: 100 becomes 78.
  limb->TakeHit(&bomb, body::BlastHit{0.5F, limb->Position()});
  EXPECT_EQ(HealthOf(limb), 78);
  // A negative factor must not add health, and a sender of branch kNone does no blast damage even
  // at full strength.
  limb->TakeHit(&bomb, body::BlastHit{-0.5F, limb->Position()});
  limb->TakeHit(&lightning, body::BlastHit{1, limb->Position()});
  EXPECT_EQ(HealthOf(limb), 78);
}

TEST(Damage, LasersDetachForFreeAndAKelmarLimbGoesASecondLater) {
  TestGame game;
  const auto plovik = LimbOf(Stand(game, kDummy), "leftLeg");
  const auto kelmar = LimbOf(Stand(game, kHuman, 3), "leftLeg");
  const TestSender laser(DamageBranch::kLaser, 50);
  for (body::Limb* limb : {plovik, kelmar}) {
    // The laser cuts the joint without touching health, and the controller must stop counting the
    // leg at once.
    limb->TakeHit(&laser, body::LaserHit{limb->Position(), engine::kUp});
    EXPECT_FALSE(IsJointed(limb));
    EXPECT_FALSE(limb->m_controller->LeftLegValid());
  }
  EXPECT_EQ(HealthOf(plovik), 100);
  // The two waits enclose the one second after which the Kelmar limb is removed; the Plovik one
  // stays.
  game.Wait(0.9F);
  EXPECT_TRUE(kelmar);
  game.Wait(0.2F);
  EXPECT_FALSE(kelmar);
  EXPECT_TRUE(plovik);
}

TEST(Damage, ArrowsRunNoDeathTestButBitesDo) {
  TestGame game;
  const auto limb = LimbOf<Plovik::BodyPath>(Stand(game, kDummy), "leftLeg");
  // The arrow takes all 100 points, yet the limb stays intact at zero. The bite of 7 then runs the
  // test, and the 7 points beyond zero come off healState_1.
  limb->currentState->HitArrow(limb->Position(), engine::kUp, 100);
  EXPECT_TRUE(limb->IsIntact());
  limb->State().AnimalAttack(7, limb->Position(), engine::kUp);
  EXPECT_EQ(HealthOf(limb), limb->healState_1 - 7);
}

TEST(Damage, PiecedNeighboursDestroyEachOtherOnceAndTheRootGoesWithThem) {
  for (const char* name : {kDummy, kHuman}) {
    TestGame game;
    const auto ragdoll = Stand(game, name);
    for (const auto& limb : ragdoll->GetAllInTree<body::Limb>()) {
      // With 50 points left in the last stage, the single shot of 50 at the head is just enough.
      // Limbs that destroy their neighbours in turn must not go round in circles, and the root has
      // to go with them.
      limb->healState_2 = 50;
      limb->SlicePath();
    }
    Shoot(LimbOf(ragdoll, "head"), 50);
    game.RunFrames(2);
    EXPECT_FALSE(ragdoll) << name;
  }
}

TEST(Damage, ALimbWithoutAnOwnerTakesEverything) {
  for (const char* name : {kDummy, kHuman}) {
    TestGame game;
    const auto ragdoll = Stand(game, name);
    // The clone is a head by itself, with no ragdoll above it. Each call below has to cope with
    // that, and the ragdoll it was copied from must stay alive.
    const auto head = engine::Clone(*ragdoll->Child("head"), {5, 5}, 0)->Get<body::Limb>();
    game.RunFrames(2);
    head->BeginGrab({});
    head->EndGrab({});
    head->AffectHot();
    head->AffectIce();
    EXPECT_FALSE(head->GetControllerIsAutoAttack());
    EXPECT_TRUE(ragdoll->Get<fighters::Ragdoll>()->isAlive);
    head->SlicePath();
    Shoot(head, 9999);
    game.RunFrames(1);
    EXPECT_FALSE(head) << name;
  }
}

TEST(BloodPool, SplashesAreReusedOrExpireAndNeverOutliveTheirPool) {
  for (const char* name : {kDummy, kHuman}) {
    TestGame game;
    const int empty = engine::ObjectCount();
    const auto ragdoll = Stand(game, name);
    // Returns the count of all objects right after the splashes, so that two rounds can be
    // compared.
    const auto splash = [&](int count) {
      for (int i = 0; i < count; ++i) LimbOf(ragdoll, "head")->bloodPool->SpawnBloodEffect({}, 0);
      return engine::ObjectCount();
    };
    const int crowded = splash(11);
    // After this wait eleven more splashes must bring the scene back to the same count, whether
    // the set reuses old ones or lets them expire. Anything left behind would raise it.
    game.Wait(2.1F);
    EXPECT_EQ(splash(11), crowded) << name;
    ragdoll->Destroy();
    game.RunFrames(2);
    // Back to the count from before the ragdoll was spawned, so no splash outlives its pool.
    EXPECT_EQ(engine::ObjectCount(), empty) << name;
  }
}

}  // namespace
