/*
 * Checks small physical props one behaviour at a time. The rope and the tongue are plain
 * calculations and are tested without a game. The other tests build objects from JSON in an empty
 * TestGame, let it run for a set time where movement matters, and compare positions, pixels or
 * raised events with values that follow from the numbers in the JSON.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "machines/contact_events.h"
#include "machines/plovik/frog.h"
#include "machines/props/bitmap_mask.h"
#include "machines/ray_emitter.h"
#include "machines/verlet_rope.h"
#include "support/limbs.h"

using namespace engine;

namespace {

TEST(VerletRope, SagsBetweenNearEndsAndStretchesBetweenFarOnes) {
  machines::VerletRope rope;
  LineRenderer line;
  rope.Hang({0, 0}, 10);
  // One rope serves both spans, so the second round also shows that a sagging rope can be pulled
  // taut. The 200 steps give it time to settle.
  for (const auto& [span, sags] : {std::pair{0.8F, true}, std::pair{6.0F, false}}) {
    for (int step = 0; step < 200; ++step) rope.Simulate({0, 0}, {span, 0});
    rope.DrawRope(line, 0.1F);
    ASSERT_EQ(line.points.size(), 10);
    EXPECT_EQ(line.points.front(), Vec2());
    EXPECT_GT(line.points.back().x, span * 0.8F);
    EXPECT_EQ(line.points[5].y < -0.3F, sags);
  }
}

TEST(FrogTongue, ArchesUpwardWhicheverWayItGoes) {
  for (const Vec2 end : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{2, 1}, Vec2{-2, -1}}) {
    // What is left after taking away the middle of the chord is the arch alone. For the end {2, 1}
    // an arch at right angles to the chord rises 0.5 * 2 / 2.236 = 0.447, hence the bound of 0.4
    // and not 0.5.
    const Vec2 bulge = Plovik::FrogItem::SampleParabola({}, end, 0.5F, 0.5F) - end / 2;
    EXPECT_NEAR(bulge.Length(), 0.5, 1e-4);
    EXPECT_GT(bulge.y, 0.4);
  }
}

TEST(BitmapMask, PaintsOnlyThePictureAndAllInTheLatestColour) {
  TestGame game;
  const auto ball =
      game.Build(R"({"components": {"SpriteRenderer": {"sprite": "machines/ball"}, "BitmapMask": {"diameter": 20}}})");
  const auto picture = ball->Get<SpriteRenderer>();
  const auto at = [&](Vec2 point) {
    const Vec2 pixel = picture->WorldToPixel(point);
    return picture->Pixels().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  constexpr Color kBlue{0, 0, 1, 1};
  ball->Get<BitmapMask>()->fillColorInPosition({0, 0}, {1, 0, 0, 1});
  ball->Get<BitmapMask>()->fillColorInPosition({0.3, 0.3}, kBlue);
  // This spot was painted red, so blue here comes from the second call, although that one was
  // aimed at a point outside the picture.
  EXPECT_EQ(at({0, 0}), Pixel::From(kBlue));
  EXPECT_FALSE(at({0.3, 0.3}).IsVisible());
}

TEST(ContactEvents, EachKindHasItsOwnMeasure) {
  TestGame game;
  game.Build(R"({"layer": 11, "position": [0, -1], "components": {"BoxCollider": {"size": [9, 2]}}})");
  // It lands at about 4 units a second, with an impulse ten times that.
  const auto box = game.Build(R"({"position": [0, 1.3], "components": {"RigidBody": {"mass": 10}, "BoxCollider": {},
      "CollisionForceEventInvoker": {"ImpushThreshold": 20}, "Plovik::CollisionForceEventInvoker": {"ImpushThreshold": 20},
      "CheckOnGround": {}}})");
  std::string raised;
  box->GetAll<CollisionForceEventInvoker>()[0]->ActiveEvent.Add(nullptr, [&] { raised += "impulse "; });
  box->Get<Plovik::CollisionForceEventInvoker>()->ActiveEvent.Add(nullptr, [&] { raised += "speed "; });
  box->Get<CheckOnGround>()->OnActive.Add(nullptr, [&] { raised += "ground"; });
  game.Wait(1);
  // An impulse of about 40 passes the threshold of 20 and a speed of about 4 does not. Comparing
  // the whole string also checks the order, and that each event is raised once.
  EXPECT_EQ(raised, "impulse ground");
}

TEST(Movers, TurnAndFollowAtTheirOwnPace) {
  TestGame game;
  const auto rig = game.Build(R"({"children": [
      {"name": "steady", "components": {"RotateAroundPoint": {"rotateSpeed": 180}},
       "children": [{"name": "tip", "position": [2, 0]}]},
      {"name": "notched", "components": {"TestSetRotation": {}}},
      {"name": "follower",
       "components": {"RigidBody": {"type": "kinematic"}, "Kelmar::MoveRigidbody": {"target": "tip"}}}]})");
  game.Wait(0.5F);
  EXPECT_NEAR(rig->Descendant("steady")->Angle(), 90, 4);
  // The tolerance of 6 leaves room for one step of 5 degrees more or less.
  EXPECT_NEAR(rig->Descendant("notched")->Angle(), 45 + 25 * 5, 6);
  // After its quarter turn the tip has moved from {2, 0} to {0, 2}, where the follower must have
  // kept up with it.
  EXPECT_LT(Distance(rig->Descendant("follower")->Position(), {0, 2}), 0.3F);
}

TEST(RayEmitter, RaysEndAtWhatTheyMeet) {
  TestGame game;
  game.Build(R"({"position": [2.5, 0], "components": {"BoxCollider": {}}})");
  const auto fan = game.Build(R"({"components": {"LineRenderer": {}, "Kelmar::RayEmitter": {"rayCount": 4}}})");
  fan->Get<machines::RayEmitter>()->EmitRays();
  const auto& points = fan->Get<LineRenderer>()->points;
  // Each of the 4 rays adds its start and its end, so the odd indices are the ends. The first ray
  // stops at the box, and the second goes up unhindered to its full length of 5.
  ASSERT_EQ(points.size(), 8);
  EXPECT_NEAR(points[1].x, 2, 0.05);
  EXPECT_NEAR(points[3].y, 5, 0.01);
}

TEST(MoveableRigidbody, CarriesTheBodyUnderThePointerUntilItLifts) {
  TestGame game;
  game.Build(R"({"components": {"Camera": {"size": 5}}})");
  game.Build(R"({"components": {"RigidBody": {"type": "kinematic"}, "HingeJoint": {}, "LineRenderer": {},
      "MoveableRigidbody": {"lineRenderer": "."}}})");
  const auto box = game.Build(R"({"position": [1, 0], "components": {"RigidBody": {}, "BoxCollider": {}}})");
  // Nothing holds the box up, so the press has to come before it has time to fall from under the
  // pointer.
  game.Down(0, game.Screen({1, 0}));
  game.RunFrames(2);
  game.Glide(0, game.Screen({1, 3}), 0.3F);
  game.Wait(0.2F);
  EXPECT_NEAR(box->Position().y, 3, 0.2);
  game.Up(0);
  game.Wait(1);
  EXPECT_LT(box->Position().y, 0);
}

}  // namespace
