/*
 * Checks how rigid bodies answer forces, move requests, frozen axes, parents and areas, then feeds
 * them random input and compares runs with equal seeds. Bodies is the shared fixture, so a floor
 * at y = 0 is present, while the seed test is a plain TEST that creates its own games. Tests that
 * depend on exact velocities count steps of 0.02 s; the others wait for whole frames until things
 * have settled.
 */
#include "engine/physics/areas.h"
#include "engine/physics/interpolation.h"
#include "engine/random.h"
#include "physics_test.h"

namespace physics_test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, ForcesAddUpForOneStepAndImpulsesActAtOnce) {
  const auto box = Floater({0, 5});
  box->SetMass(2);
  box->AddForce({100, 0});
  box->AddForceAt({100, 0}, {0, 5.5});
  // Forces of 200 on mass 2 give 100 x 0.02 = 2 in the first step. The second step adds nothing,
  // because a force lasts for one step.
  Steps(2);
  EXPECT_TRUE(Near(box->Velocity(), {2, 0}));
  EXPECT_NEAR(box->AngularVelocity(), ToDegrees(-3), 1);  // 50 x 0.02 over an inertia of 1/3
  box->AddImpulse({0, 6});
  EXPECT_TRUE(Near(box->Velocity(), {2, 3}));
}

TEST_F(Bodies, ForcesWhileSteppingIsStoppedCauseNoKick) {
  const auto box = Floater({0, 5});
  box->SetVelocity({1, 0});
  SetStepping(false);
  for (int frame = 0; frame < 600; ++frame) {
    game.RunFrames(1);
    // The last force is added after the last stopped frame, just before stepping resumes. It has
    // to be dropped as well, or the velocity would not stay exactly (1, 0).
    box->AddForce({0, 500});
  }
  EXPECT_EQ(box->Position(), Vec2(0, 5));
  SetStepping(true);
  game.Wait(0.1F);
  EXPECT_EQ(box->Velocity(), Vec2(1, 0));
  EXPECT_GT(box->Position().x, 0.05F);
}

TEST_F(Bodies, MoveRequestsArriveHoweverFarAndLeaveNoVelocity) {
  for (const BodyType type : {BodyType::kDynamic, BodyType::kKinematic}) {
    const auto box = Box({0, 5});
    // The offset moves the centre of mass away from the object's position, so a turn has to be
    // corrected for it to bring the object itself to the target.
    box->Get<Collider>()->SetOffset({0.5, 0});
    box->SetType(type);
    box->SetDrag(3);
    // The targets include a jump of over 29 units in one step and a turn from -170 to 175 degrees
    // across the half-turn seam. The request for (-9, 9) has to give way to the later one.
    for (const auto& [position, angle] : {std::pair{Vec2{1, 5}, 20.0F}, {{30, 9}, -170.0F}, {{30, 9}, 175.0F}}) {
      box->MovePosition({-9, 9});
      box->MovePosition(position);
      box->MoveRotation(angle);
      Steps(1);
      EXPECT_TRUE(Near(box->Position(), position, 0.001F));
      EXPECT_NEAR(box->Angle(), angle, 0.1);
      EXPECT_EQ(box->Velocity(), Vec2());
      EXPECT_EQ(box->AngularVelocity(), 0);
    }
    box->object().SetActive(false);
  }
}

TEST_F(Bodies, AMovedBladeStrikesWhatIsInItsWay) {
  const auto blade = Floater({0, 5});
  blade->SetKinematic(true);
  const auto target = Floater({1.5, 5});
  const Witness& witness = Watch(*target);
  for (int i = 1; i <= 5; ++i) {
    // Moving 0.2 a step is 10 units a second. The gap of 0.5 closes in the third step, and a
    // target of mass 1 takes on that speed, hence an impulse of about 10.
    blade->MovePosition({0.2 * i, 5});
    Steps(1);
  }
  EXPECT_NEAR(witness.impulse, 10, 1);
  EXPECT_NEAR(target->Velocity().x, 10, 1);
}

TEST_F(Bodies, FrozenAxesBearALoadUntilTheyAreFreed) {
  const auto shelf = Box({0, 3}, {3, 0.4});
  shelf->SetFreezeAll(true);
  const auto load = Box({1, 4});
  load->SetMass(5);
  const auto bead = Box({10, 5});
  // The first flag alone is set: the bead ignores the sideways impulse yet still falls.
  bead->SetFreezes(true, false, false);
  bead->AddImpulse({9, 0});
  game.Wait(2);
  EXPECT_TRUE(Near(shelf->Position(), {0, 3}, 0.001F));
  EXPECT_TRUE(Near(load->Position(), {1, 3.7}, 0.06F));
  EXPECT_TRUE(Near(bead->Position(), {10, 0.51}));

  // Setting the object's position moves even a frozen body, and the load it carried has to fall.
  shelf->object().SetPosition({-6, 4});
  game.Wait(1.5F);
  EXPECT_TRUE(Near(shelf->Position(), {-6, 4}, 0.001F));
  EXPECT_LT(load->Position().y, 1);
  shelf->SetFreezeAll(false);
  game.Wait(2);
  EXPECT_TRUE(Near(shelf->Position(), {-6, 0.21}));
}

TEST_F(Bodies, UnderAMovingParentOnlyDynamicBodiesKeepTheirPose) {
  const auto parent = Floater({0, 5});
  // A dynamic child keeps its place in the world, while the kinematic rider is carried along: 5
  // units in 50 steps, which are 1 s.
  const auto loose = Floater({0, 8}, {1, 1}, &parent->object());
  const auto rider = Floater({0, 11}, {1, 1}, &parent->object());
  rider->SetKinematic(true);
  parent->SetVelocity({5, 0});
  Steps(50);
  EXPECT_TRUE(Near(loose->Position(), {0, 8}));
  EXPECT_TRUE(Near(rider->Position(), {5, 11}));
  EXPECT_TRUE(OverlapPoint({5, 11}));

  rider->object().SetParent(nullptr);
  Steps(50);
  EXPECT_TRUE(Near(rider->Position(), {5, 11}));
  EXPECT_TRUE(Near(parent->Position(), {10, 5}));
}

TEST_F(Bodies, CollidersFollowBodiesThatComeAndGo) {
  const auto parent = Floater({0, 5});
  const auto limb = Wall("limb", {2, 5}, {1, 1}, &parent->object());
  // A collider without a body of its own counts towards the body above it, so two equal boxes at x
  // = 0 and 2 balance at 1. Adding a body to the limb takes its collider away from the parent, and
  // the centre returns to 0.
  EXPECT_TRUE(Near(parent->CenterOfMass(), {1, 5}));

  const auto own = limb->Add<RigidBody>();
  EXPECT_TRUE(Near(parent->CenterOfMass(), {0, 5}));
  game.Wait(2);
  EXPECT_TRUE(Near(limb->Position(), {2, 0.51}));

  own->SetSimulated(false);
  EXPECT_FALSE(OverlapPoint({2, 0.5}));
  // The floor has no body and the limb's is switched off, which leaves the parent's.
  EXPECT_EQ(BodyCount(), 1);
  own->Remove();
  ASSERT_TRUE(OverlapPoint({2, 0.5}));
  EXPECT_EQ(OverlapPoint({2, 0.5})->Body().get(), parent.get());
}

TEST_F(Bodies, AConcavePolygonHoldsABallInItsHollow) {
  // The negative scale reverses the winding of the points. The hollow's bottom is at 2 + 1 = 3, so
  // a ball of radius 0.5 rests at 3.5; a convex hull would stop it at 5.5.
  game.Build(R"({"position": [0, 2], "scale": [-1, 1], "components": {"PolygonCollider":
      {"points": [[-2, 0], [-2, 3], [-1, 3], [-1, 1], [1, 1], [1, 3], [2, 3], [2, 0]]}}})");
  const auto ball = game.Build(R"({"position": [0, 7], "components": {"RigidBody": {}, "CircleCollider": {}}})");
  game.Wait(2);
  EXPECT_TRUE(Near(ball->Position(), {0, 3.5}));
  EXPECT_TRUE(OverlapPoint({1.5, 4.5}));
}

TEST_F(Bodies, AreDrawnEvenlyBetweenStepsWithAllThatRidesOnThem) {
  const auto box = Floater({0, 5});
  const auto rider = Floater({0, 8}, {1, 1}, &box->object());
  rider->SetKinematic(true);
  box->SetVelocity({6, 0});
  // With 60 frames and 50 steps a second, a step moves the box by 0.12, and drawing has to blend
  // the steps into an even 0.1 a frame. Twelve frames span ten steps.
  game.RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const Vec2 before = DrawnPose(box->object()).position;
    game.RunFrames(1);
    EXPECT_TRUE(Near(DrawnPose(box->object()).position, before + Vec2{0.1, 0}, 0.001F));
    EXPECT_TRUE(Near(DrawnPose(rider->object()).position, before + Vec2{0.1, 3}, 0.001F));
  }
  // A position set directly is drawn at once, without a glide from the old place.
  box->object().SetPosition({-9, 5});
  EXPECT_EQ(DrawnPose(box->object()).position, Vec2(-9, 5));
}

TEST_F(Bodies, WaterFloatsTheLightAndAJetPushesAlongItsMirroredAxis) {
  // The surface lies at 4 + 1 = 5. The cork comes to rest with its centre there, half under, and
  // the steel, three times as dense, sinks.
  game.Build(R"({"position": [0, 4], "components": {"BoxCollider": {"size": [8, 8], "trigger": true},
                                                    "BuoyancyArea": {"surfaceLevel": 1}}})");
  const auto cork = Box({-2, 1});
  const auto steel =
      game.Build(R"({"position": [2, 6], "components": {"RigidBody": {"density": 3}, "BoxCollider": {}}})");
  // The negative scale turns the push to the left: 1 on mass 1 for 1 s gives -1. The body drifts
  // about 0.5 and stays inside the area.
  game.Build(R"({"position": [20, 5], "scale": [-1, 1],
                 "components": {"BoxCollider": {"size": [4, 2], "trigger": true}, "ForceArea": {"magnitude": 1}}})");
  const auto blown = Floater({20, 5});
  game.Wait(1);
  EXPECT_TRUE(Near(blown->Velocity(), {-1, 0}));
  game.Wait(9);
  EXPECT_TRUE(Near(cork->Position(), {-2, 5}, 0.1F));
  EXPECT_LT(steel->Position().y, 0.6F);
}

// A failed assertion in the solver would abort the test program.
TEST_F(Bodies, NoNumberTripsTheSolver) {
  const std::array numbers{0.0F, 1e-7F, 1e-3F, -1.0F, 0.5F, 1.0F, 3.0F, 900.0F, -3e38F, 1e12F, NAN, INFINITY};
  const auto any = [&] { return RandomEntry(numbers); };
  const auto point = [&] { return Vec2{any(), any()}; };
  const auto finite = [&] { return std::clamp(numbers[RandomInt(0, 10)], -1e7F, 1e7F); };
  for (int round = 0; round < 300; ++round) {
    const auto root = Object::Create("root");
    std::vector<Ref<RigidBody>> bodies;
    for (int i = 0; i < 4; ++i) bodies.push_back(Box({i, 1}, {1, 1}, root));
    for (int change = 0; change < 40; ++change) {
      RigidBody& body = *RandomEntry(bodies);
      Object& object = body.object();
      // Takes any joint type and hands it back for further settings. The partner is drawn from all
      // four bodies, so a joint may be tied to its own body.
      const auto tie = [&](auto joint) {
        joint->SetConnectedBody(RandomEntry(bodies));
        joint->SetAnchor(point());
        return joint;
      };
      // Rebuilt for every change, since the entries hold references to the body and object just
      // picked. One entry runs and one step follows, so a failure shows up right after its cause.
      const std::vector<std::function<void()>> changes{
          [&] {
            object.Add<PolygonCollider>()->SetPoints({point(), point(), point(), point(), point()});
          },
          [&] {
            object.Add<EdgeCollider>()->SetPoints({point(), point(), point()});
          },
          [&] { object.Add<CapsuleCollider>()->SetSize(point()); },
          [&] { object.Add<CircleCollider>()->SetRadius(any()); },
          [&] { object.Get<Collider>()->SetOffset(point()); },
          [&] { object.Get<Collider>()->SetFriction(any()); },
          [&] { object.Get<Collider>()->SetTrigger(change % 2 == 0); },
          [&] {
            object.SetLocalPose({{finite(), finite()}, finite(), {finite(), finite()}});
          },
          [&] { object.SetActive(!object.IsActiveSelf()); },
          [&] { body.SetMass(any()); },
          [&] { body.SetDrag(any()); },
          [&] { body.SetType(static_cast<BodyType>(change % 3)); },
          [&] { body.SetFreezes(change % 2 == 0, change % 3 == 0, change % 5 == 0); },
          [&] { body.SetVelocity(point()); },
          [&] { body.AddForceAt(point(), point()); },
          [&] { body.AddImpulseAt(point(), point()); },
          [&] { body.MovePosition(point()); },
          [&] { body.MoveRotation(any()); },
          [&] { tie(object.Add<HingeJoint>())->SetMotor(any(), any()); },
          [&] {
            const auto hinge = tie(object.Add<HingeJoint>());
            hinge->SetLimits({any(), any()});
            hinge->SetUseLimits(true);
          },
          [&] { tie(object.Add<DistanceJoint>())->SetDistance(any()); },
          [&] { tie(object.Add<SpringJoint>())->SetFrequency(any()); },
          [&] { tie(object.Add<FixedJoint>()); },
          [&] { tie(object.Add<WheelJoint>()); },
          [&] { RaycastAll(point(), point(), any()); },
          [&] { CircleCast(point(), any(), point(), any()); },
          [&] { OverlapBox(point(), point(), any()); },
      };
      RandomEntry(changes)();
      Steps(1);
    }
    for (const auto& body : bodies) ASSERT_TRUE(body->Velocity().IsFinite());
    root->Destroy();
    game.RunFrames(1);
  }
  const auto survivor = Box({0, 2});
  game.Wait(1);
  EXPECT_TRUE(Near(survivor->Position(), {0, 0.51}));
}

TEST(PhysicsRuns, TheSameSeedGivesTheSamePoses) {
  // Each call owns its game, so two runs share nothing but the seed. The valley gathers the six
  // figures in a heap, where a small difference in one contact spreads to many poses.
  const auto play = [](uint64_t seed) {
    TestGame game(harness::GameOptions{.seed = seed, .firstScene = std::nullopt});
    game.Build(R"({"components": {"EdgeCollider": {"points": [[-20, 9], [0, 0], [20, 9]]}}})");
    for (int i = 0; i < 6; ++i) game.Spawn("dummy/rig", RandomInCircle() * 2 + Vec2{0, 5});
    game.Wait(3);
    return PoseHash();
  };
  EXPECT_EQ(play(1), play(1));
  // Rules out a hash that does not depend on the poses.
  EXPECT_NE(play(1), play(2));
}

}  // namespace
}  // namespace physics_test
