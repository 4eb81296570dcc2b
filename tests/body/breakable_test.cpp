/*
 * The tests mostly hand contacts, strikes, shots or blasts straight to a breakable, and then look
 * at which bodies and weapons are in the scene. Frames are run in between, because the whole goes
 * and its pieces are counted only after the hit itself. The cases cover the thresholds, what
 * pieces inherit and how long they last.
 */
#include "body/material.h"
#include "engine/scene/describe.h"
#include "support/limbs.h"
#include "weapons/weapon_body.h"

using engine::FindAll;
using engine::kRight;
using engine::kUp;

namespace {

TEST(Breakable, APlovikSwordSplitsOnceAbove400AndItsPiecesWoundAndVanish) {
  TestGame game(kPlovik);
  const auto floor = engine::FindTagged("Ground").front();
  const auto sword = game.Spawn("plovik/melee/sword", {0, 3});
  const int damage = sword->Get<Plovik::Sword>()->damage;
  const auto breakable = sword->Get<body::Breakable>();
  int cuts = 0;
  breakable->OnExpolision.Add(nullptr, [&] { ++cuts; });

  // The threshold itself is not enough: 400 leaves the sword whole and 401 breaks it.
  breakable->OnContactBegin(TestContact(*sword, *floor, 400).At({0.5, 3}));
  EXPECT_FALSE(sword->IsDoomed());
  breakable->OnContactBegin(TestContact(*sword, *floor, 401).At({0.5, 3}));
  // Two more hits arrive in the same frame as the break. They must not cut again, which the count
  // of 1 below checks.
  breakable->ShootToBody({0.7, 3}, {999, 0}, kUp);
  breakable->ExploisionToBody({0.7, 3}, {999, 0});
  game.RunFrames(1);
  EXPECT_FALSE(sword);
  EXPECT_EQ(cuts, 1);

  const auto pieces = FindAll<Plovik::Sword>();
  ASSERT_EQ(pieces.size(), 2U);
  const auto head = LimbOf(Stand(game, "plovik/ragdolls/dummy", 4), "head");
  // Thrown down on the dummy's head at speed, the piece must cost it exactly the damage that the
  // whole sword had.
  pieces[0]->object().SetPosition({4, 4});
  pieces[0]->Get<engine::RigidBody>()->SetVelocity({0, -18});
  ASSERT_TRUE(game.WaitUntil([&] { return head->hurt; }, 1));
  EXPECT_EQ(HealthOf(head), 100 - damage);

  // Both pieces are still there after 9 seconds and gone by 29.
  game.Wait(9);
  EXPECT_EQ(FindAll<Plovik::MeleeAttackBody>().size(), 2U);
  game.Wait(20);
  EXPECT_TRUE(FindAll<Plovik::MeleeAttackBody>().empty());
}

// In each row, armed is the number of pieces that are both breakable and a weapon, and damage is
// what each of them deals. The hatchet's 0 means that its pieces are neither.
TEST(Breakable, PiecesGetWhatTheirKindHandsOn) {
  const struct {
    const char* item;
    size_t armed;
    int damage;
  } cases[] = {{"kelmar/melee/sword", 2, 65}, {"kelmar/props/icicle", 2, 100}, {"plovik/props/icicle", 2, 60},
               {"kelmar/props/plank", 2, 10}, {"plovik/props/crate", 2, 10},   {"kelmar/props/hatchet", 0, 0}};
  for (const auto& each : cases) {
    TestGame game;
    const auto item = game.Spawn(each.item, {});
    item->Get<body::Breakable>()->AttackToBody({0.3, 0}, kUp, 99999);
    game.RunFrames(1);
    EXPECT_FALSE(item) << each.item;
    EXPECT_EQ(FindAll<body::Breakable>().size(), each.armed) << each.item;
    ASSERT_EQ(FindAll<weapons::MeleeAttack>().size(), each.armed) << each.item;
    for (const auto& piece : FindAll<weapons::MeleeAttack>()) EXPECT_EQ(piece->damage, each.damage) << each.item;
  }
}

TEST(Breakable, IcePiecesAreSwordsAsStrongAsWhateverBladeTheWholeCarried) {
  for (const std::string set : {"Plovik", "Kelmar"}) {
    TestGame game;
    // The whole carries a StableWood with the unusual values 33 and 7. Shards that are Swords and
    // yet show these numbers must have copied them from whatever attack they found.
    const auto ice = game.Build(R"({"extends": "props/icicle", "components": {
      ")" + set + R"(::IceSwordBody": {"breakImplus": 35},
      ")" + set + R"(::StableWood": {"damage": 33, "implusDamage": 7}}})");
    ice->Get<body::Breakable>()->AttackToBody({0.1, 0}, kUp, 99999);
    game.RunFrames(1);
    ASSERT_FALSE(ice) << set;
    const auto pieces = FindAll<body::Breakable>();
    EXPECT_EQ(pieces.size(), 2U) << set;
    for (const auto& piece : pieces) {
      const auto blade = piece->Get<weapons::MeleeAttack>();
      ASSERT_TRUE(blade) << set;
      EXPECT_EQ(engine::TypeName(typeid(*blade)), set + "::Sword");
      EXPECT_EQ(blade->damage, 33) << set;
      EXPECT_EQ(blade->implusDamage, 7) << set;
    }
  }
}

TEST(Breakable, ATinyPieceOfASwordVanishesAtOnce) {
  TestGame game;
  // The cut at x = 1 leaves a piece below the size limit, so a single body remains instead of two.
  game.Spawn("kelmar/melee/sword", {})->Get<body::Breakable>()->AttackToBody({1, 0}, kUp, 401);
  game.RunFrames(1);
  EXPECT_EQ(FindAll<engine::RigidBody>().size(), 1U);
}

TEST(Breakable, ThePressShattersWhatItRestsOn) {
  for (const std::string set : {"plovik", "kelmar"}) {
    TestGame game(set == "plovik" ? kPlovik : kKelmar);
    const auto crate = game.Spawn(set + "/props/crate", {0, 0.45});
    // The control: an equal crate under a brick has to survive the same second that destroys the
    // one under the press.
    const auto spared = game.Spawn(set + "/props/crate", {5, 0.45});
    game.Spawn(set + "/props/press", {0, 1.28});
    game.Spawn(set + "/props/brick", {5, 1.05});
    game.Wait(1);
    EXPECT_FALSE(crate) << set;
    EXPECT_TRUE(spared) << set;
  }
}

TEST(Brick, WearsDownAndOnlyKelmarHalvesAreBricksAgain) {
  for (const std::string set : {"plovik", "kelmar"}) {
    TestGame game;
    const auto brick = game.Spawn(set + "/props/brick", {})->Get<body::Brick>();
    // The impulse exceeds the threshold by less than a whole point and must cost nothing: from
    // 100, the shot of 60 alone leaves 40.
    brick->OnContactBegin(TestContact(brick->object(), brick->object(), brick->implusDamage + 0.9F));
    brick->Shoot(kRight * 60, {}, kUp);
    EXPECT_EQ(brick->healPoint, 40);
    // This shot uses up the remaining 40. The next one hits a brick that is already broken and
    // must not yield more than two halves.
    brick->Shoot(kRight * 60, {}, kUp);
    brick->Shoot(kRight * 60, {}, kUp);
    // The waits of 4.9 and 0.2 seconds enclose the fifth second, at which the Plovik halves vanish
    // while the Kelmar ones stay as bricks with full health.
    game.Wait(4.9F);
    EXPECT_EQ(FindAll<engine::RigidBody>().size(), 2U) << set;
    game.Wait(0.2F);
    EXPECT_EQ(FindAll<engine::RigidBody>().size(), set == "kelmar" ? 2U : 0U);
    for (const auto& half : FindAll<engine::RigidBody>()) EXPECT_EQ(half->Get<body::Brick>()->healPoint, 100);
  }
}

TEST(Breakable, ShardsFlyOnWithTheBlastThatMadeThem) {
  for (const char* name : {"plovik/props/vase", "kelmar/props/vase"}) {
    TestGame game;
    const auto vase = game.Spawn(name, {0, 0});
    // Scaling the force by the mass gives both vases the same push, so one limit fits both.
    vase->Get<body::Breakable>()->ExploisionToBody({0, 0}, kRight * 500 * vase->Get<engine::RigidBody>()->Mass());
    game.Wait(0.3F);
    ASSERT_FALSE(vase);
    const auto shards = FindAll<engine::RigidBody>();
    float meanX = 0;
    for (const auto& shard : shards) meanX += shard->Position().x / static_cast<float>(shards.size());
    // The vase stood at 0, so shards that had lost the blast's motion would not average beyond 2
    // after 0.3 seconds. With no shards the mean stays 0 and fails as well.
    EXPECT_GT(meanX, 2) << name;
  }
}

}  // namespace
