/*
 * Sets off bombs, launchers and projectiles in a simulated room and checks when they act, what
 * they wound and when they disappear. The fixture supplies a room that owns everything; a test
 * places an item or spawns a prefab, puts weightless limbs down as targets, lets simulated time
 * pass and reads the damage back as lost health. Much rests on a Ref turning false once its object
 * is gone, so a test keeps a Ref to what it watches and polls it under a time limit.
 */
#include "body/grid/body_path.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/bombs/bee_bomb.h"
#include "gridsandbox/bombs/claymore.h"
#include "gridsandbox/bombs/drone.h"
#include "gridsandbox/bombs/lightning_bombs.h"
#include "gridsandbox/bombs/missile.h"
#include "gridsandbox/bombs/plain_explosives.h"
#include "gridsandbox/bombs/rockets.h"
#include "gridsandbox/bombs/turkey.h"
#include "gridsandbox/vehicles/flame_car.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

constexpr localization kFloor = localization::bottom;
constexpr localization kAir = localization::center;

class GridBombs : public testing::Test {
 protected:
  GridBombs() { room.OwnEverything(); }

  /// A weightless limb of no ragdoll. Unless it is light, it stays where it is put.
  Ref<Object> AddLimb(Vec2 position, bool light = false) {
    const Ref<Object> limb = room.Build(R"({"layer": 7, "components": {
      "RigidBody": {"gravityScale": 0, "mass": 3}, "CircleCollider": {"radius": 0.2}, "BodyPath": {}}})");
    limb->SetPosition(position);
    limb->Get<BodyPath>()->SetEnabled(false);  // So that it neither bleeds nor withers.
    // A frozen limb keeps its distance from the bomb even when a blast pushes it, so its wounds
    // depend on where the test put it; a light one can be thrown or dragged.
    limb->Get<RigidBody>()->SetFreezeAll(!light);
    return limb;
  }
  // Counts from a full health of 10000, so a limb down to 9300 reads as 700 and a fresh one as 0.
  // It dereferences the limb, so a test whose item may destroy it has to check the Ref first.
  static int Wounds(const Ref<Object>& limb) { return 10000 - limb->Get<BodyPath>()->currentState->curentHealth(); }
  template <class T>
  static int Count() {
    return static_cast<int>(FindAll<T>().size());
  }

  GridRoom room;
};

TEST_F(GridBombs, EachWaitsOutTheEditPhaseThenHurtsWhatIsNearAndFreesItsCells) {
  struct Case {
    const char* name;
    localization side;
    Vec2 limb;
  };
  const Vec2 beside{1.3, -3.9};
  const Case cases[] = {
      {"Petrol Bomb", kAir, beside},    {"Cluster Grenade", kAir, beside},  {"Spark Ball", kAir, beside},
      {"Beam Star", kAir, beside},      {"Rift Orb", kAir, beside},         {"Land Mine", kFloor, {0, -3.75}},
      {"Egg Bomb", kAir, {3, -3.9}},    {"Static Mine", kFloor, {0, -3.6}}, {"Turkey", kAir, {3, -3.9}},
      {"Alarm Bomb", kAir, {-4, -3.9}}, {"Marching Mine", kAir, {4, -3.9}}, {"Dive Drone", kAir, {5, -1}},
      {"Firework", kFloor, {0, -0.5}},  {"Missile", kFloor, {5, -3.9}},     {"Quad Launcher", kAir, {-5, -3}},
      {"Rocket Gun", kFloor, {4, -3}},  {"Flame Car", kAir, {-6, -3.5}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    room.Edit();
    const auto placed = room.Place(each.name, each.side);
    ASSERT_TRUE(placed);
    // Light for the Land Mine and the Static Mine alone: their limbs are at x 0 and below -3. The
    // Firework's is at x 0 too, but at height -0.5, so it stays frozen.
    const auto limb = AddLimb(each.limb, /*light=*/each.limb.x == 0 && each.limb.y < -3);
    room.Wait(0.3F);
    EXPECT_TRUE(placed && Wounds(limb) == 0);
    room.Play();
    // A limb that was destroyed counts as hurt, and testing the Ref first keeps Wounds from
    // reading a limb that is gone.
    EXPECT_TRUE(room.WaitUntil([&] { return !limb || Wounds(limb) > 0; }, 8));
    EXPECT_TRUE(room.WaitUntil([&] { return !placed; }, 16));
    if (limb) limb->Destroy();
    // Explosives still lying about could wound the next round's limb, which has to be unhurt after
    // its wait in the edit phase.
    for (const auto& left : FindAll<Explosive>()) left->object().Destroy();
    if (const auto fire = FindObject("Petrol Fire")) fire->Destroy();
    room.Clear();
  }
}

TEST_F(GridBombs, AGrenadeBlastsAfterItsFlightUnlessItIsDeletedOrRefused) {
  const auto limb = AddLimb({2, 0});
  room.Place("Hand Grenade", kAir)->object().Destroy();
  EXPECT_FALSE(room.TapAt({0, -5.2}));
  const auto outside = AddLimb({1.5, -4});
  room.Wait(1);
  EXPECT_EQ(Wounds(limb) + Wounds(outside), 0);

  const auto placed = room.Place("Hand Grenade", kAir);
  room.Wait(0.3F);
  EXPECT_EQ(Wounds(limb), 0);
  // The blast has to fall between 0.3 s and 0.6 s after placing.
  room.Wait(0.3F);
  EXPECT_GE(Wounds(limb), 500);
  EXPECT_FALSE(placed);
}

TEST_F(GridBombs, WhatIsFixedToTheFloorThrowsAWalkerIntoTheAir) {
  for (const char* name : {"Cherry Bomb", "Dynamite", "Iron Bomb", "Powder Keg", "Land Mine", "Static Mine"}) {
    room.Place(name, kFloor);
    const auto walker = room.AddWalker({-2, -3.4});
    walker->moveLeft = false;
    const auto waist = walker->object().Child("lower body");
    EXPECT_TRUE(room.WaitUntil([&] { return waist->Position().y > GridRoom::kFloor + 1.6F; }, 4)) << name;
    room.Clear();
  }
}

TEST_F(GridBombs, TheThunderSlamStrikesAtOnce) {
  const auto limb = AddLimb({2, 0});
  room.Place("Thunder Slam", kAir);
  room.RunFrames(2);
  EXPECT_EQ(Wounds(limb), 5000);
  EXPECT_EQ(Count<ItemSceneController>(), 0);
}

TEST_F(GridBombs, BombletsBlastFourTimes) {
  room.Place("Cluster Grenade", kAir);
  EXPECT_TRUE(room.WaitUntil([] { return Count<ClusterGrenadeChill>() == 6; }, 2));
  // A bomblet on its own, so that its blasts come from the calls below. The assertion before each
  // call shows that it survives blasts one to three, and the check after the loop that the fourth
  // ends it.
  const auto bomblet = room.Spawn("grid/projectiles/bomblet", {0, 2});
  for (int blast = 0; blast < 4; ++blast) {
    ASSERT_TRUE(bomblet);
    bomblet->Get<Explosive>()->DoExplosive();
    room.RunFrames(1);
  }
  EXPECT_FALSE(bomblet);
}

TEST_F(GridBombs, BeamsPassThroughTheRoomButGlowWhereTheyMeetIt) {
  const auto before = AddLimb({3, 0});
  const auto behind = AddLimb({9, 0});
  const auto aside = AddLimb({3, 1});
  const auto star = room.Spawn("grid/bombs/beam_star", {0, 0})->Get<LightingBomb>();
  // After this, one beam runs along positive x: the limbs at x 3 and 9 are on its line, the one at
  // height 1 is not. The nearer limb must not shield the farther, so both lose the same 10 over
  // the two calls.
  star->Setup(0);
  star->DoExplosive();
  star->DoExplosive();
  EXPECT_EQ(Wounds(before), 10);
  EXPECT_EQ(Wounds(behind), 10);
  EXPECT_EQ(Wounds(aside), 0);
  EXPECT_NEAR(star->growPoints[0]->Position().x, GridRoom::kWall, 0.05F);
  EXPECT_NEAR(star->rayEffects[0]->LocalScale().x, 2, 0.02F);
}

TEST_F(GridBombs, TheRiftTearsAwayAboutHalf) {
  // Steps of 9 degrees spread 40 limbs over a full circle of radius 2, all equally far from the
  // orb; number 10 is at 90 degrees, (0, 2).
  for (int i = 0; i < 40; ++i) AddLimb(Vec2::FromAngle(9.0F * static_cast<float>(i)) * 2);
  room.Spawn("grid/bombs/rift_orb", {0, 0})->Get<Explosive>()->DoExplosive();
  room.RunFrames(1);
  EXPECT_NEAR(Count<BodyPath>(), 20, 10);
}

TEST_F(GridBombs, ATurkeyLandsUnharmedAndChasesOnlyWhatIsInRange) {
  const auto turkey = room.Place("Turkey", kAir)->GetInTree<TuKeyController>();
  // 6 away is out of the turkey's range, so after 2 s it must still be near x 0; the limb added
  // later at x 3 is what draws it.
  AddLimb({-6, -3.9});
  room.Wait(2);
  ASSERT_TRUE(turkey);
  EXPECT_NEAR(turkey->Position().x, 0, 0.3F);
  const auto near = AddLimb({3, -3.9});
  EXPECT_TRUE(room.WaitUntil([&] { return !turkey; }, 2));
  EXPECT_GT(Wounds(near), 0);
  ASSERT_EQ(Count<RoastedChicken>(), 4);
  room.RunFrames(3);
  for (const auto& roast : FindAll<RoastedChicken>()) EXPECT_GT(roast->Get<RigidBody>()->Velocity().y, 0);
}

TEST_F(GridBombs, ATappedBeeDropsItsBombAndOutlivesIt) {
  const auto placed = room.Place("Bomber Bee", kAir);
  const auto bee = placed->GetInTree<BeeBombController>();
  room.Wait(1);
  EXPECT_GT(std::abs(bee->Position().x), 1);
  EXPECT_GT(bee->BeeBomb->Position().y, -1.5F);
  // Further out on the side where the bee is: with the bee at x 2 the limb is at x 3.
  const auto limb = AddLimb({bee->Position().x * 1.5F, -4});
  room.TapAt(bee->Position());
  EXPECT_EQ(Count<ItemSceneController>(), 1) << "the tap places no second bee";
  EXPECT_TRUE(room.WaitUntil([&] { return !bee->BeeBomb; }, 2));
  EXPECT_GT(Wounds(limb), 0);
  EXPECT_GT(bee->Position().y, 2);
  EXPECT_TRUE(room.WaitUntil([&] { return !placed; }, 4));
}

TEST_F(GridBombs, TheFifthLimbFiresAClaymoreOnce) {
  const auto placed = room.Place("Claymore", kFloor);
  const Vec2 ahead = placed->GetInTree<CraymoveSensor>()->Position() + Vec2{0, 2};
  const auto claymore = placed->GetInTree<CraymoreController>();
  // With every hit worth exactly 1, the wounds of a limb equal the number of rays that struck it.
  // One firing gives 2 or 3, so a second would show as 4 or more.
  claymore->min_damage = claymore->max_damage = 1;
  std::vector<Ref<Object>> limbs;
  for (int i = 0; i < 4; ++i) limbs.push_back(AddLimb(ahead));
  room.Wait(3);
  ASSERT_TRUE(placed);
  EXPECT_EQ(Wounds(limbs[0]), 0);

  AddLimb(ahead);
  EXPECT_TRUE(room.WaitUntil([&] { return !placed; }, 2));
  EXPECT_TRUE(Wounds(limbs[0]) == 2 || Wounds(limbs[0]) == 3) << "the rays of one cone that cross it";
  EXPECT_TRUE(room.Place("Land Mine", kFloor));
}

TEST_F(GridBombs, ADroneBlastsOnceHoweverManyLimbsItMeets) {
  int wounds[2] = {};
  for (const int extraLimbs : {0, 1}) {
    const auto drone = room.Place("Dive Drone", kAir)->GetInTree<UAVDrone>();
    // Takes the spread out of the damage, so that the two rounds can be compared by equality: a
    // second blast for the extra limb would raise the first limb's wounds.
    drone->max_damage = drone->min_damage;
    const auto limb = AddLimb(drone->Position() + Vec2{0.8, 0});
    if (extraLimbs > 0) AddLimb(drone->Position() - Vec2{0.8, 0});
    EXPECT_TRUE(room.WaitUntil([&] { return !drone; }, 0.2F));
    room.RunFrames(2);
    wounds[extraLimbs] = Wounds(limb);
    limb->Destroy();
  }
  EXPECT_GT(wounds[0], 0) << "its hits outlive it";
  EXPECT_EQ(wounds[1], wounds[0]);
}

TEST_F(GridBombs, ADroneWhoseTargetIsGoneBlastsWhereItIs) {
  const auto placed = room.Place("Dive Drone", kAir);
  const auto limb = AddLimb({6, 0});
  // Gives the drone time to take the limb as its target before that is destroyed.
  room.Wait(0.2F);
  limb->Destroy();
  EXPECT_TRUE(room.WaitUntil([&] { return !placed; }, 4));
}

TEST_F(GridBombs, AMissileDragsALimbToTheWallAndLetsGo) {
  const auto placed = room.Place("Missile", kFloor);
  const auto missile = placed->GetInTree<Missile>();
  room.Build(R"({"components": {"CircleCollider": {"radius": 0.3, "trigger": true}}})")
      ->SetPosition(missile->Position());
  room.Wait(3.5F);
  EXPECT_FALSE(missile->isActive) << "nothing to aim at, and a sensor is no touch";
  const auto limb = AddLimb({3, -3}, /*light=*/true);
  room.RunFrames(3);
  // The placed item is gone as soon as the missile has left, so from here on the missile is
  // followed by its own Ref.
  EXPECT_FALSE(placed);
  room.Edit();
  room.Wait(4.5F);
  ASSERT_TRUE(missile) << "standing still in the edit phase is no stall";
  room.Play();
  EXPECT_TRUE(room.WaitUntil([&] { return !missile; }, 2));
  EXPECT_GT(limb->Position().x, 6);
  room.RunFrames(1);
  EXPECT_FALSE(limb->Get<DistanceJoint>());
}

TEST_F(GridBombs, AMissileCanBeSentWanderingAtItsOwnPace) {
  const auto missile = room.Build(R"({"position": [7, 3], "components": {"RigidBody": {"gravityScale": 0},
      "Missile": {"resolution": 20, "moveSpeed": 3, "XRange": 3, "speed": 0}}})")
                           ->Get<Missile>();
  // Starts the path by hand, as no launcher does it here. The missile begins about 7.6 from the
  // middle, so being within 4.5 shows that it has travelled. One second of path and two of waiting
  // end at 3 s, between the checks at 2.7 s and 3.7 s.
  missile->MoveAndRotate();
  room.Wait(2.7F);
  ASSERT_TRUE(missile) << "a second on its path, and two more before the blast";
  EXPECT_LT(missile->Position().Length(), 4.5F);
  EXPECT_TRUE(room.WaitUntil([&] { return !missile; }, 1));
}

TEST_F(GridBombs, ThePathDrawerCurvesFromItselfIntoItsAreaEvenWhenNoPointFits) {
  // An empty map keeps the component's defaults; the other asks for a distance of 50, which no
  // point of the area can meet, and the curve must still be complete.
  for (const std::string fields : {"{}", R"({"minDisTance": 50})"}) {
    const auto drawer = room.Build(R"({"position": [7, 3], "components": {"LineRenderer": {},
        "RocketBulletRandomPath": )" +
                                   fields + "}}");
    room.RunFrames(1);
    const std::vector<Vec2>& points = drawer->Get<LineRenderer>()->points;
    ASSERT_EQ(points.size(), 11U);
    EXPECT_EQ(points.front(), Vec2(7, 3));
    EXPECT_LE(std::abs(points.back().x), 5);
  }
}

TEST_F(GridBombs, WhatWalksOrRollsAtALimbPassesTheItemsInItsWay) {
  // Stands between the start at x 0 and the limb at x 4.4 and is not cleared away between rounds,
  // so all five have to get past it.
  room.Place("Iron Bomb", kFloor, 1.2F);
  for (const char* name : {"Alarm Bomb", "Marching Mine", "Turkey", "Egg Bomb", "Flame Car"}) {
    const auto limb = AddLimb({4.4, -3.9});
    room.Pick(name);
    const auto placed = room.TapAt({0, -3});
    ASSERT_TRUE(placed) << name;
    EXPECT_TRUE(room.WaitUntil([&] { return Wounds(limb) > 0; }, 6)) << name;
    if (placed) placed->object().Destroy();
    limb->Destroy();
    room.Wait(2);
  }
}

TEST_F(GridBombs, AFireworkFiresAfterBothDelaysAndGoesAsLongAfter) {
  const auto placed = room.Place("Firework", localization::top);
  room.Wait(1.8F);
  EXPECT_EQ(Count<FireWorksBullet>(), 0);
  // Firing is due between 1.8 s and 2.1 s after placing. The item then has to last 1.9 s more but
  // be gone by 2.1 s, so it goes about as long after the shot as the shot came after placing.
  ASSERT_TRUE(room.WaitUntil([] { return Count<FireWorksBullet>() == 1; }, 0.3F));
  EXPECT_LT(FindFirst<FireWorksBullet>()->object().Right().y, -0.5F) << "away from the ceiling";
  room.Wait(1.9F);
  EXPECT_TRUE(placed);
  room.Wait(0.2F);
  EXPECT_FALSE(placed);
}

TEST_F(GridBombs, AVolleyIsThreeWanderingRocketsForOneShotsEnergy) {
  const auto gun = room.Place("Swarm Launcher", localization::left)->GetInTree<ItemController>();
  const int energy = gun->health;
  AddLimb({-5, 3});
  ASSERT_TRUE(room.WaitUntil([] { return Count<RocketBullet3>() == 1; }, 4));
  const auto first = FindFirst<RocketBullet3>();
  room.Wait(0.5F);
  EXPECT_EQ(Count<RocketBullet3>(), 3);
  EXPECT_EQ(gun->health, energy - 10);
  EXPECT_LT(first->Position().Length(), 5);
  EXPECT_TRUE(room.WaitUntil([&] { return !first; }, 2.5F));
}

TEST_F(GridBombs, AFlameCarIsLiveAtOnceAndFlamesExactlyWhileItsTargetIsInReach) {
  const auto car = room.Place("Flame Car", kAir)->GetInTree<FlameThrowner3>();
  room.Wait(1.5F);
  EXPECT_LT(car->Position().y, -3.5F);
  // Close enough to be flamed from where the car stands; the next limb, at x -7, is too far, so
  // the car has to drive left with the fire off.
  auto limb = AddLimb(car->Position() + Vec2{2, 0.5});
  room.Wait(0.1F);
  EXPECT_TRUE(car->fireEffect->IsEmitting()) << "without having driven";
  limb->Destroy();

  limb = AddLimb({-7, -3.5});
  room.Wait(0.6F);
  EXPECT_FALSE(car->fireEffect->IsEmitting());
  EXPECT_LT(car->Get<RigidBody>()->Velocity().x, -1);
  EXPECT_LT(car->armPoint->Facing().x, -0.9F);
  limb->Destroy();
  room.Wait(1);
  EXPECT_NEAR(car->Get<RigidBody>()->Velocity().x, 0, 0.05F);
}

TEST_F(GridBombs, OnlyAHardSlamIntoTheRoomHurts) {
  const auto nudged = AddLimb({7.5, 0}, /*light=*/true);
  const auto slammed = AddLimb({7.5, 2}, /*light=*/true);
  for (const auto& limb : {nudged, slammed}) limb->Get<RigidBody>()->SetMass(20);
  nudged->Get<RigidBody>()->SetVelocity({5, 0});
  slammed->Get<RigidBody>()->SetVelocity({25, 0});
  room.Wait(0.3F);
  EXPECT_EQ(Wounds(nudged), 0);
  EXPECT_GT(Wounds(slammed), 0);
}

TEST_F(GridBombs, AThrowingStarSticksInALimbForTwoSeconds) {
  const auto limb = AddLimb({2, 0});
  const auto star = room.Spawn("grid/projectiles/shuriken", {0, 0});
  star->Get<RigidBody>()->SetVelocity({12, 0});
  // At speed 12 the star meets the limb's edge, 1.8 away, after about 0.15 s. Two seconds in the
  // limb then end near 2.15 s, between the checks at 1.9 s and 2.3 s.
  room.Wait(1.9F);
  EXPECT_EQ(star->Parent(), limb);
  EXPECT_EQ(Wounds(limb), 700);
  room.Wait(0.4F);
  EXPECT_FALSE(star);
}

}  // namespace
