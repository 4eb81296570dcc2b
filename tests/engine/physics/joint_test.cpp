/*
 * Builds scenes with hinges, rods, springs, welds and wheels, lets physics run and compares the
 * poses with lengths and angles worked out by hand. Dummy supplies the jointed figure, and
 * WidestGap tells how far its joints have been pulled apart. Steps advances physics by 0.02 s at a
 * time, while game.Wait and RunFrames play whole frames at 60 a second, so the expected numbers
 * depend on which of them a test uses.
 */
#include "engine/scene/template.h"
#include "physics_test.h"

namespace physics_test {
namespace {

class Joints : public PhysicsTest {
 protected:
  // Passing the figure twice switches off collisions among its own limbs; it can still hit the
  // floor and other objects.
  Ref<Object> Dummy() {
    const Ref<Object> dummy = game.Spawn("dummy/rig", {0, 0.02});
    IgnoreCollision(*dummy, *dummy);
    return dummy;
  }
  // A hinge that holds keeps both anchors at one world point, so the largest distance is the error
  // of the worst joint. A tree without joints gives 0.
  static float WidestGap(const Object& dummy) {
    float widest = 0;
    for (const auto& joint : dummy.GetAllInTree<Joint>()) {
      widest = std::max(widest, Distance(joint->WorldAnchor(), joint->WorldConnectedAnchor()));
    }
    return widest;
  }
};

TEST_F(Joints, ADummyStandsAfterAShoveAndFallsLimpWhenTheRequestsStop) {
  const auto dummy = Dummy();
  const auto head = dummy->Child("head");
  std::vector<std::pair<Ref<RigidBody>, float>> stance;
  for (const auto& limb : dummy->GetAllInTree<RigidBody>()) stance.emplace_back(limb, limb->Angle());
  ASSERT_EQ(stance.size(), 12U);
  for (int frame = 0; frame < 660; ++frame) {
    if (frame == 60) dummy->Child("upper body")->Get<RigidBody>()->AddImpulse({30, 0});
    // The request is renewed before every frame. Once the loop ends nothing holds the limbs, and
    // the figure has to collapse within 6 s.
    for (const auto& [limb, angle] : stance) limb->MoveRotation(angle);
    game.RunFrames(1);
  }
  EXPECT_GT(head->Position().y, 1.85F);
  game.Wait(6);
  EXPECT_LT(head->Position().y, 1);
  EXPECT_LT(WidestGap(*dummy), 0.03F);
}

TEST_F(Joints, ABentDummyCanBeMirroredAndClonedWithoutAJolt) {
  const auto dummy = Dummy();
  dummy->Child("head")->Get<RigidBody>()->AddImpulse({-25, 0});
  game.Wait(6);
  const auto hinges = dummy->GetAllInTree<HingeJoint>();
  std::vector<float> angles;
  for (const auto& hinge : hinges) {
    angles.push_back(hinge->JointAngle());
    // Mirroring negates the angles, so the bounds change sign and also places: -10 to 50 becomes
    // -50 to 10.
    hinge->SetLimits({-hinge->Limits().upper, -hinge->Limits().lower});
  }
  dummy->SetLocalScale({-1, 1});
  const auto copy = Clone(*dummy, {20, 0.02}, 0);
  IgnoreCollision(*copy, *copy);
  std::vector<std::pair<Ref<HingeJoint>, Vec2>> places;
  for (const auto& each : {dummy, copy}) {
    const auto own = each->GetAllInTree<HingeJoint>();
    for (size_t i = 0; i < own.size(); ++i) {
      // Angles are matched by index, which needs GetAllInTree to list a clone's hinges in the
      // order of the original.
      EXPECT_NEAR(own[i]->JointAngle(), -angles[i], 0.01) << own[i]->object().Path();
      places.emplace_back(own[i], own[i]->Position());
    }
  }
  // The renewed joints sag a little before they carry the weight again.
  for (int step = 0; step < 10; ++step) {
    Steps(1);
    for (const auto& [hinge, place] : places) ASSERT_TRUE(Near(hinge->Position(), place, 0.08F)) << step;
    EXPECT_LT(std::max(WidestGap(*dummy), WidestGap(*copy)), 0.02F);
  }
}

TEST_F(Joints, AHingeCountsItsOwnBodyCounterClockwiseAndForgetsWholeTurns) {
  const auto arm = Floater({0, 5});
  // Turned before the hinge is added, so 90 degrees is the hinge's zero.
  arm->object().SetAngle(90);
  const auto hinge = arm->object().Add<HingeJoint>();
  hinge->SetMotor(360);
  Steps(105);
  // 105 steps are 2.1 s and make 756 degrees: two whole turns, which are dropped, and 36.
  EXPECT_NEAR(hinge->JointAngle(), 36, 1);
  // The larger bound comes first, yet the range has to work as -10 to 50. One step adds 7.2
  // degrees, giving about 43; twenty more would pass 50, so the arm stops at 90 + 50 = 140.
  hinge->SetLimits({50, -10});
  hinge->SetUseLimits(true);
  Steps(1);
  EXPECT_NEAR(hinge->JointAngle(), 43, 1);
  Steps(20);
  EXPECT_NEAR(arm->Angle(), 140, 2.5);
}

TEST_F(Joints, AHingeHoldsWhereItWasConnectedAndIsInertWithoutItsPartner) {
  const auto hand = Object::Create("hand")->Add<RigidBody>();
  hand->SetKinematic(true);
  const auto grip = hand->object().Add<HingeJoint>();
  const auto box = Box({3, 0.52});
  box->SetAngularDrag(5);
  game.Wait(1);
  hand->object().SetPosition({3, 0.9});
  grip->SetConnectedBody(box);
  for (int i = 0; i < 150; ++i) {
    hand->MovePosition(MoveTowards(hand->Position(), {3, 6}, 0.2F));
    Steps(1);
  }
  // The hinge keeps the offset it found on connecting: the hand was at 0.9 and the box near 0.52,
  // so the box ends 0.38 below 6.
  EXPECT_TRUE(Near(box->Position(), {3, 5.62}));

  const auto charm = Box({3, 3});
  const auto rope = charm->object().Add<DistanceJoint>();
  rope->SetConnectedBody(box);
  game.Wait(1);
  EXPECT_TRUE(Near(charm->Position(), {3, 3}));
  box->object().Destroy();
  game.RunFrames(1);
  const auto copy = Clone(charm->object(), {9, 3}, 0);
  game.Wait(2);
  // Losing the partner leaves the joint component in place but without effect, so the charm and
  // its later clone both fall.
  EXPECT_TRUE(rope);
  EXPECT_LT(charm->Position().y, 0.6F);
  EXPECT_LT(copy->Position().y, 0.6F);
}

TEST_F(Joints, ADummyDraggedIntoTheFloorDoesNotGoThroughEvenInACrowd) {
  for (int i = 0; i < 40; ++i) game.Spawn("dummy/rig", {10 + i * 0.8, 0.02});
  const auto dummy = Dummy();
  game.Wait(3);
  const auto limb = dummy->Child("rightHand");
  const auto hand = Object::Create("hand")->Add<RigidBody>();
  hand->SetKinematic(true);
  hand->object().SetPosition(limb->Position());
  const auto grip = hand->object().Add<HingeJoint>();
  grip->SetConnectedBody(limb->Get<RigidBody>());
  for (int i = 0; i < 200; ++i) {
    hand->MovePosition(MoveTowards(hand->Position(), {2, -3}, 0.02F));
    Steps(1);
  }
  grip->SetConnectedBody(nullptr);
  game.Wait(2);
  for (const Object* each : dummy->Children()) EXPECT_GT(each->Position().y, 0) << each->name;
}

TEST_F(Joints, AFastContinuousBodyHitsAThinOneEvenInACrowd) {
  for (int i = 0; i < 40; ++i) game.Spawn("dummy/rig", {10 + i * 0.8, 0.02});
  game.Wait(3);
  for (const bool continuous : {true, false}) {
    const auto plate =
        game.Build(R"({"position": [1, 8], "components": {"RigidBody": {}, "BoxCollider": {"size": [0.1, 2]}}})");
    const auto shot =
        game.Build(R"({"position": [0, 8], "components": {"RigidBody": {}, "CircleCollider": {"radius": 0.05}}})");
    shot->Get<RigidBody>()->SetContinuous(continuous);
    // Mass 1 and a step of 0.02 s turn 4500 into 90 units a second, or 1.8 a step. The plate is 1
    // unit away and 0.1 thick, so a body that is tested just where its steps end jumps over it.
    shot->Get<RigidBody>()->AddForce({4500, 0});
    Steps(1);
    EXPECT_EQ(plate->Get<RigidBody>()->Velocity().x > 1, continuous);
    plate->SetActive(false);
    shot->SetActive(false);
  }
}

TEST_F(Joints, RodsRopesAndSpringsSettleAtTheirLengths) {
  const float sag = 9.81F / (4 * kPi * kPi);  // of a spring of 1 Hz
  // Each entry leaves its joint's brace open for the template to close. The rope of 30 stays
  // slack, so the floor stops the box at y = 0.5, which is 9.5 below the anchor. The first spring
  // names no distance and takes its starting one, 1.
  const std::pair<const char*, float> cases[] = {
      {R"("DistanceJoint": {"distance": 0)", 0},
      {R"("DistanceJoint": {"distance": 3)", 3},
      {R"("DistanceJoint": {"distance": 3, "maxDistanceOnly": true)", 3},
      {R"("DistanceJoint": {"distance": 30, "maxDistanceOnly": true)", 9.5F},
      {R"("SpringJoint": {"damping": 1)", 1 + sag},
      {R"("SpringJoint": {"damping": 1, "distance": 3, "maxDistanceOnly": true)", 3 + sag},
  };
  for (const auto& [joint, length] : cases) {
    const auto weight = game.Build(fmt::format(
        R"({{"position": [0, 9], "components": {{"RigidBody": {{"drag": 1}}, "BoxCollider": {{}},
             {}, "connectedAnchor": [0, 10]}}}}}})",
        joint));
    Steps(250);
    EXPECT_TRUE(Near(weight->Position(), {0, 10 - length})) << joint;
    weight->SetActive(false);
  }
}

TEST_F(Joints, AnOverloadedJointBreaksOnceAndASwitchedOffOneLetsGo) {
  const auto box = Box({0, 5});
  const auto weld = box->object().Add<FixedJoint>();
  weld->SetBreakForce(50);
  const Witness& witness = Watch(*box);
  game.Wait(0.3F);
  EXPECT_NEAR(weld->ReactionForce().Length(), 9.81, 0.1);

  weld->SetEnabled(false);
  // Free fall for 0.4 s covers about 0.78 units, from 5 to 4.2. The weld must then hold the box
  // there and not pull it back to 5.
  game.Wait(0.4F);
  box->SetVelocity({});
  weld->SetEnabled(true);
  const Vec2 caught = box->Position();
  game.Wait(1);
  EXPECT_LT(caught.y, 4.5F);
  EXPECT_TRUE(Near(box->Position(), caught));

  // The weight grows to 98.1, above the limit of 50; the broken weld is removed, so its reference
  // tests false.
  box->SetMass(10);
  game.Wait(2);
  EXPECT_EQ(witness.breaks, 1);
  EXPECT_FALSE(weld);
  EXPECT_LT(box->Position().y, 0.6F);
}

TEST_F(Joints, ANegativeMotorSpeedDrivesACarToTheRightOverTerrain) {
  game.Build(R"({"components": {"EdgeCollider": {"points": [[2, 0], [6, 0.5], [9, 0.6], [40, 1]]}}})");
  const auto car = game.Build(R"({"position": [0, 1], "components": {
      "RigidBody": {"mass": 4}, "BoxCollider": {"size": [3, 0.5]},
      "WheelJoint": {"connectedBody": "rear", "anchor": [-1, -0.5], "useMotor": true, "motorSpeed": -360},
      "WheelJoint#front": {"connectedBody": "front", "anchor": [1, -0.5]}},
    "children": [{"name": "rear", "position": [-1, -0.5], "components": {"RigidBody": {}, "CircleCollider": {"friction": 2}}},
                 {"name": "front", "position": [1, -0.5], "components": {"RigidBody": {}, "CircleCollider": {}}}]})");
  // Wheels of radius 0.5 at one turn a second cover 3.14 units, or 15.7 in 5 s; starting up and
  // climbing take off a part of that.
  game.Wait(5);
  EXPECT_NEAR(car->Position().x, 14.5, 1.5);
  EXPECT_TRUE(Near(car->Child("front")->LocalPosition(), {1, -0.5}, 0.1F));
}

}  // namespace
}  // namespace physics_test
