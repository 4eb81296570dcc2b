/*
 * Checks how creatures find, approach and attack ragdolls in the three sandboxes. Most tests place
 * a creature and a ragdoll at chosen distances, then either let the game run until something
 * happens or set the target and call the creature's update or attack by hand. Results are read
 * from the animation clip, the velocity, the joints and which attack parts are active. Distances
 * and waiting times are picked close to the creatures' own limits, so changing those limits means
 * changing these numbers.
 */
#include "body/grid/body_path.h"
#include "body/plovik/body_path.h"
#include "creatures/grid/fish.h"
#include "creatures/grid/zombies.h"
#include "creatures/kelmar/fish.h"
#include "creatures/kelmar/zombies.h"
#include "creatures/plovik/bee_controller.h"
#include "creatures/plovik/leech_controller.h"
#include "engine/ui/slider.h"
#include "fighters/grid/ragdoll_controller.h"
#include "fighters/ragdoll.h"
#include "gridsandbox/traps/mele_attack.h"
#include "machines/natural_powers.h"
#include "support/grid_room.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

/// A Kelmar creature on the floor at x = 0, which has landed.
template <class Kind>
Ref<Kind> Landed(TestGame& game, const std::string& name, float y = 0.05F) {
  // Spawned slightly above the floor, so that the creature has to fall and touch it before
  // checkGround is set.
  const auto creature = game.Spawn("kelmar/creatures/" + name, {0, y})->Get<Kind>();
  EXPECT_TRUE(game.WaitUntil([&] { return creature->checkGround; }, 1));
  return creature;
}

TEST(Bee, StaysInPlaceWhenNoPointIsFree) {
  TestGame game;
  const auto bee = game.Spawn("plovik/creatures/bee", {1, 2})->Get<Plovik::BeeController>();
  const Vec2 offset = bee->GetRandomPos() - bee->Position();
  EXPECT_FALSE(offset.IsZero());
  // The random point lies in a square around the bee that reaches half the attack range along each
  // axis.
  EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), bee->attackRange / 2);

  // The solid box covers every point the bee could pick, so the search has to give up and return
  // the bee's own position.
  game.Build(R"({"components": {"BoxCollider": {"size": [40, 40]}}})");
  EXPECT_EQ(bee->GetRandomPos(), bee->Position());
}

TEST(Leech, GrowsToTwiceItsSizeAndShowsItOnceItsLimbIsGone) {
  Sandbox game(kPlovik);
  const auto ragdoll = Stand(game, "plovik/ragdolls/dummy", 1);
  const auto leech = game.Spawn("plovik/creatures/leech", {0, 0.15})->Get<Plovik::LeechController>();
  // Without damage the limb survives the bite, so the growth can be followed to its end.
  leech->damage = 0;
  leech->attackDuration = 0;
  ASSERT_TRUE(game.WaitUntil([&] { return leech->Get<DistanceJoint>() != nullptr; }, 5));
  game.RunFrames(10);
  // Ten frames bring 1.2, which is 0.02 a frame from 1. After 50 frames it reaches 2, and the
  // remaining ten show that it stops there.
  EXPECT_NEAR(leech->scaled(), 1.2F, 1e-4F);
  game.RunFrames(50);
  EXPECT_EQ(leech->scaled(), 2);
  // While the leech hangs on, the growth is only counted. The object's own scale changes once the
  // limb is gone.
  EXPECT_EQ(leech->object().LocalScale().y, leech->defaultScale);

  ragdoll->Destroy();
  game.RunFrames(3);
  EXPECT_FALSE(leech->Get<DistanceJoint>());
  EXPECT_TRUE(leech->rb->IsRotationFrozen());
  EXPECT_EQ(leech->object().LocalScale().y, 2 * leech->defaultScale);
}

TEST(KelmarCreatures, OnlyTheGroundArmsAWalker) {
  Sandbox game(kKelmar);
  Stand(game, "kelmar/ragdolls/human", 6);
  // The shelf holds the zombie up but doesn't count as ground, so no target is taken while it
  // stands there.
  const auto shelf =
      game.Build(R"({"layer": 8, "position": [0, 1], "components": {"BoxCollider": {"size": [3, 0.2]}}})");
  const auto zombie = game.Spawn("kelmar/creatures/zombie", {0, 1.2})->Get<Kelmar::ZombieKelmarController>();
  game.Wait(0.5F);
  EXPECT_FALSE(zombie->currentTarget);
  shelf->Destroy();
  // With the shelf gone the zombie drops to the floor, and moving right shows that it has found
  // the human at x = 6.
  EXPECT_TRUE(game.WaitUntil([&] { return zombie->Position().x > 0.5F; }, 2));
}

TEST(KelmarCreatures, DistanceChoosesTheAttack) {
  struct Case {
    const char* creature;
    float distance;
    std::string clip;
  };
  Sandbox game(kKelmar);
  const auto head = LimbOf(Stand(game, "kelmar/ragdolls/human", 10), "head");
  // Each distance lies just beside a limit: about 2.5 for the plain zombie, and 4 and 6 for the
  // giant, whose tongue covers the range between them.
  for (const Case& each : {Case{"zombie", 2.4F, "Attack"},
                           {"zombie", 2.6F, "Run"},
                           {"giant_zombie", 3.9F, "Attack"},
                           {"giant_zombie", 4.1F, "Attack2"},
                           {"giant_zombie", 6.1F, "Run"}}) {
    SCOPED_TRACE(testing::Message() << each.creature << " at " << each.distance);
    const auto zombie = Landed<Kelmar::ZombieKelmarController>(game, each.creature);
    zombie->object().SetPosition(head->Position() - Vec2{each.distance, 0});
    // Clears any speed left from landing, so that the velocity read below comes from this one
    // update.
    zombie->rb->SetVelocity({});
    zombie->currentTarget = head;
    zombie->UpdateController();
    EXPECT_EQ(zombie->SkeletonAnimation->CurrentClip(), each.clip);
    EXPECT_EQ(zombie->rb->Velocity().x > 0, each.clip == "Run");
    // The cast is empty for the plain zombie, which has no tongue.
    if (const auto giant = zombie.As<Kelmar::GiantZombieKM>()) {
      EXPECT_EQ(giant->tongueObject->IsActive(), each.clip == "Attack2");
      EXPECT_EQ(giant->MeleAttackLeft->IsActive(), each.clip == "Attack");
    }
    zombie->object().Destroy();
  }
}

TEST(KelmarCreatures, TheTongueReelsARagdollIn) {
  Sandbox game(kKelmar);
  const auto giant = Landed<Kelmar::GiantZombieKM>(game, "giant_zombie");
  // 5.2 is beyond the giant's melee range but within reach of its tongue. The giant stands at x =
  // 0, so being reeled in means a negative velocity.
  const auto head = LimbOf(Stand(game, "kelmar/ragdolls/human", 5.2F), "head");
  EXPECT_TRUE(game.WaitUntil([&] { return head->Get<RigidBody>()->Velocity().x < -8; }, 2));
  EXPECT_EQ(giant->SkeletonAnimation->CurrentClip(), "Attack2");
}

TEST(KelmarCreatures, APiranhaLatchesOnlyToAHeadThatExists) {
  Sandbox game(kKelmar);
  const auto piranha = Landed<PhirahaKelmar>(game, "piranha", 0.3F);
  piranha->Active();
  EXPECT_FALSE(piranha->isFistAttack) << "without a target";

  const auto headless = Stand(game, "kelmar/ragdolls/human", -12);
  headless->Descendant("head")->Destroy();
  // A frame has to pass before the destroyed head is really gone from the ragdoll.
  game.RunFrames(1);
  piranha->currentTarget = LimbOf(headless, "leftArm");
  piranha->Active();
  EXPECT_FALSE(piranha->isFistAttack) << "without a head";

  const auto whole = Stand(game, "kelmar/ragdolls/human", 2);
  piranha->currentTarget = LimbOf(whole, "leftArm");
  piranha->Active();
  // The target is an arm, yet the joint goes to the head of the ragdoll which that arm belongs to.
  EXPECT_EQ(piranha->distanceJoint2D->ConnectedBody(), whole->Descendant("head")->Get<RigidBody>());
  // The grip is temporary: the joint switches itself off, and the attack flag must fall with it so
  // that the piranha can bite again.
  EXPECT_TRUE(game.WaitUntil([&] { return !piranha->distanceJoint2D->IsEnabled(); }, 1.6F));
  EXPECT_FALSE(piranha->isFistAttack);
}

TEST(KelmarCreatures, APiranhaGrowsInWaterAndThenSwims) {
  Sandbox game(kKelmar);
  // Gives the piranha something to swim towards once it has grown.
  Stand(game, "kelmar/ragdolls/human", 12);
  machines::NaturalPowers::Current()->waterLevel->SetValue(0.5F);
  const auto piranha = game.Spawn("kelmar/creatures/piranha", {0, 3})->Get<PhirahaKelmar>();
  game.Wait(0.9F);
  // Still in place after 0.9 seconds. By 1.3 seconds it has doubled in size and moves at a speed
  // of 10.
  EXPECT_NEAR(piranha->Position().x, 0, 0.1F);
  game.Wait(0.4F);
  EXPECT_EQ(piranha->object().LocalScale(), Vec2(2, 2));
  EXPECT_NEAR(piranha->rb->Velocity().Length(), 10, 0.1F);
}

TEST(GridCreatures, AZombiesMeleePartsAreOnlyThereInMidSwing) {
  GridRoom room;
  const auto limb = room.AddWalker({6, -3.4})->GetAllPath().front();
  const auto zombie = room.Place("Zombie", localization::center, -4)->GetInTree<ZombieController>();
  ASSERT_TRUE(room.WaitUntil([&] { return zombie->SkeletonAnimation->CurrentClip() == "Run"; }, 3));
  // Stops the zombie's own updates, so that the calls below are the only ones that advance its
  // attack.
  zombie->SetEnabled(false);
  zombie->currentTarget = limb;
  const Vec2 home = zombie->Position();
  for (const bool swinging : {false, true, false}) {
    // The zombie is beside the limb only during the call and goes home at once, so the swing
    // passes without it standing at its target.
    zombie->object().SetPosition(limb->Position() + kLeft);
    zombie->UpdateControlelr();
    zombie->object().SetPosition(home);
    EXPECT_EQ(zombie->MeleAttackLeft->object().IsActive(), swinging);
    EXPECT_EQ(zombie->MeleAttackRight->object().IsActive(), swinging);
    // The parts are off when the swing begins, on 0.45 seconds later, and off again after 0.9.
    room.Wait(0.45F);
  }
}

TEST(GridCreatures, APiranhaLatchesOnlyToAHeadThatExists) {
  GridRoom room;
  const auto piranha = room.Place("Piranha", localization::center, 0)->GetInTree<PhirahaController>();
  // Disabled so that it can't choose a target or attack by itself between the three attempts.
  piranha->SetEnabled(false);
  piranha->Active();
  EXPECT_FALSE(piranha->isFistAttack) << "without a target";

  const auto headless = room.AddWalker({-6, -3.4});
  headless->GetHeadPath()->object().Destroy();
  room.RunFrames(1);
  piranha->currentTarget = headless->GetAllPath().back();
  piranha->Active();
  EXPECT_FALSE(piranha->isFistAttack) << "without a head";

  const auto whole = room.AddWalker({6, -3.4});
  piranha->currentTarget = whole->GetAllPath().back();
  piranha->Active();
  EXPECT_TRUE(piranha->isFistAttack);
  EXPECT_EQ(piranha->distanceJoint2D->ConnectedBody(), whole->GetHeadPath()->Get<RigidBody>());
}

}  // namespace
