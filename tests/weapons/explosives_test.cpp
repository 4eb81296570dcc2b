/*
 * Sets off explosives near limbs, props and other explosives, and checks what is hurt, pushed,
 * broken or set off in turn. Many tests place weightless bodies at round distances, so that the
 * expected health and force can be worked out by hand from the distance. `ExplosivesActive` starts
 * a blast; some effects show at once and others only after a physics step or a few frames, so the
 * game is moved on before those are checked. A Ref that tests false stands for an object that has
 * been destroyed.
 */
#include "weapons/plovik/explosives.h"
#include "body/kelmar/body_path_state.h"
#include "controls/plovik/item_bar_controller.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/simulation.h"
#include "support/limbs.h"
#include "weapons/kelmar/robo_bomb.h"
#include "weapons/wandering_path.h"

using namespace engine;

namespace {

/// A weightless explosive of that class with the default strength, and a target range of 10.
Ref<weapons::Explosives> Charge(TestGame& game, const std::string& kind, Vec2 at, const std::string& fields = "") {
  // The huge mass keeps a blast from shifting the charge, and a delay of 99 seconds outlasts these
  // tests, so a charge goes off only when a test or a chain sets it off. `fields` is pasted in
  // behind `delayTime`, so it must start with a comma unless it is empty.
  const auto charge = game.Build(R"({"components": {"RigidBody": {"gravityScale": 0, "mass": 1e6},
    "CircleCollider": {"radius": 0.1}, ")" +
                                 kind + R"(": {"delayTime": 99)" + fields + "}}}");
  charge->SetPosition(at);
  return charge->Get<weapons::Explosives>();
}

/// A lone, weightless limb of mass 1 whose near face is at that x.
Ref<body::Limb> LimbAt(TestGame& game, const std::string& set, float x) {
  const auto limb = game.Build(R"({"layer": 6, "components": {"RigidBody": {"gravityScale": 0}, "BoxCollider": {}, ")" +
                               set + R"(::BodyPath": {"healState_1": 500}}})");
  // The box is one unit wide, so its centre goes half a unit beyond the face, away from the
  // origin: for x = -2 it lies at -2.5.
  limb->SetPosition({x + Sign(x) * 0.5F, 0});
  return limb->Get<body::Limb>();
}

// Works back from velocity to force, as a force acting for one step adds force * step / mass. The
// result is right only if the limb was at rest and exactly one step has passed.
float PushOn(const body::Limb* limb) {
  const auto rigid = limb->Get<RigidBody>();
  return rigid->Velocity().x * rigid->Mass() / kStepSeconds;
}

TEST(KelmarBomb, HurtsAndPushesByItsFalloffAndOnlyOnce) {
  TestGame game(kKelmar);
  const auto limb = LimbOf(Stand(game, "kelmar/ragdolls/human", 0), "head");
  // Cut loose from its ragdoll, at rest and without drag, the head shows the blast's push
  // undiminished after one step.
  limb->object().SetParent(nullptr);
  limb->Get<HingeJoint>()->SetEnabled(false);
  limb->object().SetPositionAndAngle({5, 12}, 0);
  limb->Get<RigidBody>()->SetVelocity({});
  limb->Get<RigidBody>()->SetDrag(0);
  const Vec2 face = limb->Get<Collider>()->ClosestPoint({0, 12});
  // The bomb lies 2.5 from the face with a range of 10, so three quarters of its strength arrive:
  // a push of 1000 * 0.75 = 750, and 10 * 0.75 = 7.5 damage, of which 7 count.
  const auto bomb = game.Spawn("kelmar/explosives/bomb", face - Vec2{2.5, 0})->Get<Kelmar::Bomb>();
  bomb->maxRange = 10;
  bomb->damage = 10;
  bomb->force = 1000;

  bomb->ExplosivesActive();
  // The second call must do nothing: another blast would double the push to 1500.
  bomb->ExplosivesActive();
  StepPhysics();
  EXPECT_TRUE(IsIn<Kelmar::BodyPathHurtState>(limb));
  EXPECT_EQ(HealthOf(limb), limb->healState_1 - 7);
  EXPECT_NEAR(PushOn(limb), 750, 1);
  game.RunFrames(2);
  EXPECT_FALSE(bomb);
}

TEST(KelmarBomb, TakesOnlyTheNearestTargets) {
  TestGame game;
  const auto far = LimbAt(game, "Kelmar", 5);
  const auto near = LimbAt(game, "Kelmar", -2);
  const auto middle = LimbAt(game, "Kelmar", 3);
  // The faces are 2, 3 and 5 away and only two targets are allowed, so the one at 5 is spared. Of
  // 10 damage over a range of 10, the others take 8 and 7 from their 500. The farthest was built
  // first, so the choice cannot simply follow the order of creation.
  Charge(game, "Kelmar::Bomb", {}, R"(, "totalTargetCount": 2)")->ExplosivesActive();
  EXPECT_EQ(HealthOf(near), 492);
  EXPECT_EQ(HealthOf(middle), 493);
  EXPECT_TRUE(IsIn<Kelmar::BodyFullPathState>(far));
}

TEST(KelmarBomb, ShattersPropsAFrameLaterAndSkipsWhatIsGoneByThen) {
  TestGame game;
  const auto gone = game.Spawn("kelmar/props/crate", {-1, 0});
  const auto crate = game.Spawn("kelmar/props/crate", {1.2, 0});
  Charge(game, "Kelmar::Bomb", {})->ExplosivesActive();
  // The collider goes after the blast has picked its targets but before the props break, so this
  // crate must be passed over while the other one shatters.
  gone->Get<Collider>()->Remove();
  game.RunFrames(3);
  EXPECT_FALSE(crate);
  EXPECT_TRUE(gone);
}

TEST(KelmarChain, ReachesOneLevelAndOnlyWhatItMay) {
  TestGame game;
  const auto first = Charge(game, "Kelmar::Bomb", {});
  const auto second = Charge(game, "Kelmar::Grenade", {8, 0});
  // At 16 it is out of reach of the first bomb but only 8 from the second, whose range is 10. It
  // survives because a chain ends after one level, not because of the distance.
  const auto third = Charge(game, "Kelmar::Bomb", {16, 0});
  // This one and the two below are 2 to 6 from the first bomb, well within range, so it is their
  // field or their class that spares them.
  const auto immune = Charge(game, "Kelmar::Bomb", {0, 2}, R"(, "notAffect": true)");
  const auto bottle = Charge(game, "Kelmar::Molotov", {0, 4});
  const auto star = Charge(game, "Kelmar::Shuriken", {0, 6});
  first->ExplosivesActive();
  game.RunFrames(5);
  EXPECT_FALSE(first || second);
  EXPECT_TRUE(third && immune && bottle && star);
}

TEST(KelmarChain, ABombCaughtByTwoChainsBlastsOnce) {
  TestGame game;
  const auto left = Charge(game, "Kelmar::Bomb", {-6, 0});
  const auto right = Charge(game, "Kelmar::Bomb", {6, 0});
  // It lies 6 from both bombs, within their range, while they are 12 apart and cannot reach each
  // other. Only this one is given the small explosion, so counting those effects counts its
  // blasts.
  Charge(game, "Kelmar::Bomb", {}, R"(, "ExplosivesVisual": "effects/explosion_small")");
  left->ExplosivesActive();
  right->ExplosivesActive();
  game.RunFrames(3);
  EXPECT_EQ(std::ranges::count(SceneRoots(), "explosion_small", &Object::name), 1);
}

TEST(RayFan, HitsOnlyWhatARayMeetsFirstAndOnlyOnce) {
  TestGame game;
  const auto exposed = LimbAt(game, "Kelmar", 5);
  // It stands straight behind the exposed limb, which takes up 5 to 6, so the rays that way end
  // before they get here.
  const auto covered = LimbAt(game, "Kelmar", 7);
  // As far away as the exposed limb, but on a side where it falls into the gap between two rays.
  const auto betweenRays = LimbAt(game, "Kelmar", -5);
  const auto ball = Charge(game, "Kelmar::LightingBallKM", {}, R"(, "hitLayer": [6])");
  ball->ExplosivesActive();
  ball->ExplosivesActive();
  StepPhysics();
  EXPECT_NEAR(HealthOf(exposed), 495, 1);
  EXPECT_NEAR(PushOn(exposed), 500, 2);
  EXPECT_TRUE(IsIn<Kelmar::BodyFullPathState>(covered));
  EXPECT_TRUE(IsIn<Kelmar::BodyFullPathState>(betweenRays));
}

TEST(PlovikBlast, FallsOffAndRunsDownAWholeChain) {
  TestGame game;
  const auto limb = LimbAt(game, "Plovik", -5);
  const auto first = Charge(game, "Plovik::Grenade", {}, R"(, "damage": 41)");
  const auto second = Charge(game, "Plovik::TimeBomb", {8, 0});
  const auto third = Charge(game, "Plovik::BananaBomb", {16, 0}, R"(, "bananaPrefap": "plovik/explosives/banana")");
  game.Wait(0.2F);
  first->ExplosivesActive();
  first->ExplosivesActive();
  EXPECT_TRUE(game.WaitUntil([&] { return !first; }, 0.5F));
  // The third lies 16 from the first, beyond its range of 10, so only the second can have set it
  // off: unlike Kelmar's, this chain runs on.
  EXPECT_FALSE(second || third);
  EXPECT_FALSE(FindFirst<Plovik::SheepBombChild>()) << "a chain makes no bomblets";
  // At half the range half of 41 arrives, 20.5, of which 20 come off the 100. The limb stands to
  // the left, so the push is negative.
  EXPECT_EQ(HealthOf(limb), 80);
  EXPECT_NEAR(PushOn(limb), -5, 0.1);
}

TEST(PlovikExplosives, WaitToBeActivatedAndATimeBombThenTakesItsWholeDelay) {
  TestGame game(kPlovik);
  const auto grenade = game.Spawn("plovik/explosives/grenade", {-8, 0.3});
  const auto clock = game.Spawn("plovik/explosives/time_bomb", {8, 0.3})->Get<Plovik::Explosives>();
  game.Wait(1);
  EXPECT_EQ(Plovik::ItemBarController::LiveCount("Time Bomb"), 1);
  clock->ExplosivesActive();
  // The second spent waiting before activation must not count. This stops a tenth of a second
  // short of the delay, and the next wait ends 0.2 seconds past it.
  game.Wait(clock->delayTime - 0.1F);
  EXPECT_TRUE(clock->isAlive);
  game.Wait(0.3F);
  EXPECT_FALSE(clock);
  EXPECT_EQ(Plovik::ItemBarController::LiveCount("Time Bomb"), 0);
  EXPECT_TRUE(grenade);
}

TEST(Missle, IgnoresContactsUntilItsMotorHasRunUp) {
  TestGame game(kPlovik);
  const auto missile = game.Spawn("plovik/explosives/missile", {8, 1})->Get<Plovik::Explosives>();
  missile->ExplosivesActive();
  game.Wait(0.95F);
  ASSERT_TRUE(missile);
  EXPECT_NEAR(missile->Position().x, 8, 0.1);
  float reached = 0;
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        // The last position is kept outside, as the missile can no longer be asked for it once it
        // has blasted.
        if (missile) reached = missile->Position().x;
        return !missile;
      },
      2));
  EXPECT_GT(reached, 16) << "it flew to the wall";
}

TEST(RoboBomb, TurnsToItsVictimAndKeepsItsFacingRightBelowIt) {
  TestGame game(kKelmar);
  const auto robot = game.Spawn("kelmar/explosives/robo_bomb", {6, 0.46})->Get<Kelmar::RoboBomb>();
  game.Wait(0.5F);
  EXPECT_NEAR(robot->Position().x, 6, 0.05) << "nobody in sight";
  const auto victim = LimbAt(game, "Kelmar", 1);
  game.Wait(1);
  EXPECT_LT(robot->Position().x, 5);
  EXPECT_EQ(robot->object().LocalScale().x, -1);

  // With the victim straight overhead there is no side to turn to, so the robot must keep facing
  // left and stop its wheels.
  victim->object().SetPosition({robot->Position().x, 3});
  // Called directly, so that the robot decides on this very position before physics can move
  // either of them.
  robot->OnStep();
  EXPECT_EQ(robot->object().LocalScale().x, -1);
  EXPECT_EQ(robot->wheelColliders[0]->MotorSpeed(), 0);
}

TEST(SmokeBomb, AKelmarOneSmokesInOneColourForFiveSeconds) {
  TestGame game;
  const auto smokes = game.Spawn("kelmar/explosives/smoke_bomb", {})->GetAllInTree<ParticleEmitter>();
  ASSERT_EQ(smokes.size(), 1);
  game.Wait(4.9F);
  EXPECT_TRUE(smokes[0]->IsEmitting());
  game.Wait(0.2F);
  EXPECT_FALSE(smokes[0]->IsEmitting());
}

TEST(WanderingPath, LeavesItsStartAndEndsNearTheOrigin) {
  // Halfway along, the three points weigh 1/4, 1/2 and 1/4: x = 1 + 1 = 2 and y = 4 / 2 = 2.
  EXPECT_EQ(weapons::BezierPoint({{0, 0}, {2, 4}, {4, 0}}, 0.5F), (Vec2{2, 2}));
  const auto path = weapons::WanderingPath({30, 9}, 20, 50);
  // Fifty steps have 51 points, as both ends count.
  ASSERT_EQ(path.size(), 51);
  EXPECT_EQ(path.front(), (Vec2{30, 9}));
  EXPECT_LT(path.back().Length(), 7);
}

TEST(RPGBullet, PassesOtherLayersAndBlastsOnceOnItsOwn) {
  for (const std::string set : {"Plovik", "Kelmar"}) {
    SCOPED_TRACE(set);
    TestGame game;
    // The rocket hits only layer 6, so on layer 8 this limb must be passed.
    LimbAt(game, set, 1)->object().SetLayer(8);
    const auto limb = LimbAt(game, set, 4);
    limb->object().Add<CircleCollider>();  // Two contacts in one step.
    const auto rocket = Charge(game, set + "::RPGBullet", {}, R"(, "hitLayer": [6], "maxRange": 1.5, "damage": 40,
      "ExplosivesVisual": "effects/explosion_small")");
    rocket->Get<Collider>()->SetTrigger(true);
    rocket->Get<RigidBody>()->SetVelocity({3, 0});
    // 3.5 lies beyond the first limb, which ends at 2, and short of the second at 4. An early
    // blast also ends the wait, and the next check then fails.
    ASSERT_TRUE(game.WaitUntil([&] { return !rocket->isAlive || rocket->Position().x > 3.5F; }, 2));
    EXPECT_TRUE(rocket->isAlive);
    EXPECT_TRUE(game.WaitUntil([&] { return !rocket; }, 0.5F));
    EXPECT_NE(HealthOf(limb), 100);
    EXPECT_EQ(std::ranges::count(SceneRoots(), "explosion_small", &Object::name), 1);
  }
}

}  // namespace
