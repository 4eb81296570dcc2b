/*
 * Checks which contacts and trigger overlaps are reported, how often and with what values, by
 * dropping, shooting and moving bodies over the fixture's floor, whose top is at y = 0. Witness
 * components count begins, stays and ends and keep the names of what entered and left. Box makes
 * bodies that fall, Floater bodies that stay where they are put, and Wall fixed obstacles.
 */
#include <gmock/gmock.h>

#include "physics_test.h"

namespace physics_test {
namespace {

using Contacts = PhysicsTest;
using testing::ElementsAre;

TEST_F(Contacts, ADroppedBoxReportsMassTimesSpeedToBothSides) {
  const Witness& ground = *floor->Add<Witness>();
  for (const float height : {0.5F, 2.0F, 9.0F}) {
    // The box is 1 high, so a centre at height + 0.5 leaves exactly height to fall. The different
    // x keeps the boxes from landing on each other.
    const auto box = Box({height * 4, height + 0.5});
    box->SetMass(3);
    const Witness& witness = Watch(*box);
    ASSERT_TRUE(game.WaitUntil([&] { return witness.begins > 0; }, 3));
    // From a height of 2 the speed is about 6.26, so a mass of 3 gives an impulse near 18.8, with
    // a tenth allowed either way.
    const float speed = std::sqrt(2 * 9.81F * height);
    EXPECT_NEAR(witness.impulse, 3 * speed, 0.3F * speed);
    EXPECT_TRUE(Near(witness.relativeVelocity, {0, speed}, 0.3F));
    EXPECT_TRUE(Near(witness.normal, kUp));
    EXPECT_EQ(ground.impulse, witness.impulse);
    EXPECT_TRUE(Near(ground.normal, kDown));
  }
}

TEST_F(Contacts, OnePairBeginsOnceThroughSleepScalingAndAnimation) {
  const auto root = game.Build(R"({"position": [0, 0.3], "components": {"RigidBody": {"freezeRotation": true}},
      "children": [{"name": "foot", "components": {"CapsuleCollider": {"size": [2, 0.5]}}}]})");
  Object& foot = *root->Child("foot");
  const Witness& ofBody = *root->Add<Witness>();
  const Witness& ofFoot = *foot.Add<Witness>();
  game.Wait(2);
  ASSERT_FALSE(root->Get<RigidBody>()->IsAwake());
  for (int frame = 0; frame < 90; ++frame) {
    // The mirroring at frame 30 and the foot's shift from frame 61 change the collider while it
    // touches the floor; neither may end the contact and begin a new one.
    root->SetLocalScale({frame < 30 ? 1 : -1, 1});
    if (frame > 60) foot.SetLocalPosition({frame * 0.01, 0});
    game.RunFrames(1);
  }
  EXPECT_EQ(ofFoot.begins, 1);
  EXPECT_EQ(ofBody.begins, 1);
  // Two seconds and 90 frames make about 210 frames; the count is some 40 lower because a sleeping
  // body reports no stays.
  EXPECT_NEAR(ofBody.stays, 170, 6);
  EXPECT_EQ(ofBody.ends, 0);

  floor->Get<Collider>()->Remove();
  // The end is reported by the removal itself, before another frame runs, and must not be repeated
  // later.
  EXPECT_EQ(ofBody.ends, 1);
  game.Wait(1);
  EXPECT_EQ(ofBody.ends, 1);
  EXPECT_LT(root->Position().y, -3);
}

TEST_F(Contacts, AHandlerCanCreateAndDestroyBodiesAndJoints) {
  const auto shot = Floater({-3, 5});
  const auto target = Floater({0, 5});
  const auto pin = target->object().Add<HingeJoint>();
  shot->SetVelocity({10, 0});
  Ref<RigidBody> splinter;
  Watch(*shot).onBegin = [&](Collider& other) {
    pin->Remove();
    splinter = Box({0, 7});
    splinter->object().Add<FixedJoint>()->SetConnectedBody(other.Body());
    // The new box can already be found by a query inside the handler, before the step is over.
    EXPECT_TRUE(OverlapPoint({0, 7}));
    shot->object().SetActive(false);
    shot->object().Destroy();
  };
  const Witness& struck = Watch(*target);
  game.Wait(0.8F);
  EXPECT_FALSE(shot);
  EXPECT_EQ(struck.begins, 1);
  // Deactivating and then destroying the shot must give one end, not two.
  EXPECT_EQ(struck.ends, 1);
  // With the pin gone, the weight of the joined splinter pulls the floating target down from 5.
  EXPECT_LT(target->Position().y, 4.8F);
  EXPECT_NEAR(Distance(splinter->Position(), target->Position()), 2, 0.05);
}

TEST_F(Contacts, AFastTriggerMeetsThinLimbsNearestFirst) {
  for (int i = 0; i < 8; ++i) {
    const float y = 5 + 3 * static_cast<float>(i);
    // The far limb is made first, so an order of creation cannot pass for an order of distance.
    Floater({10.6, y}, {0.2, 1})->object().name = "far";
    Floater({10, y}, {0.2, 1})->object().name = "near";
    // Starting 0.25 further on in each round shifts where the bullet's steps fall against the two
    // limbs, which are only 0.2 thick.
    const auto bullet = Floater({i * 0.25, y}, {0.05, 0.05});
    bullet->Get<Collider>()->SetTrigger(true);
    bullet->SetVelocity({100, 0});
    const Witness& witness = Watch(*bullet);
    Steps(10);
    EXPECT_THAT(witness.entered, ElementsAre("near", "far"));
    EXPECT_EQ(witness.left.size(), 2U);
  }
}

TEST_F(Contacts, AKinematicTriggerSeesEveryKindOfCollider) {
  const auto sensor = Box({0, 0}, {6, 2});
  sensor->SetKinematic(true);
  sensor->Get<Collider>()->SetTrigger(true);
  const Witness& witness = Watch(*sensor);
  const auto zone = Wall("zone", {2, 1}, {1, 1});
  zone->Get<Collider>()->SetTrigger(true);
  const Witness& ofZone = *zone->Add<Witness>();
  Box({-2, 1})->SetKinematic(true);
  Steps(3);
  EXPECT_THAT(witness.entered, testing::UnorderedElementsAre("floor", "zone", "box"));
  EXPECT_EQ(ofZone.entered.size(), 1U);

  zone->Destroy();
  game.RunFrames(1);
  EXPECT_THAT(witness.left, ElementsAre("zone"));
  sensor->object().SetPosition({0, 9});
  Steps(1);
  // The floor and the box are left now; with the zone from before that makes three, so the
  // destroyed zone is not reported twice.
  EXPECT_EQ(witness.left.size(), 3U);
}

TEST_F(Contacts, IgnoredPairsAndLayersLetASleeperFallThroughUntilUndone) {
  constexpr int kDebris = 12;
  constexpr int kGround = 11;
  floor->SetLayer(kGround);
  const auto shelf = Wall("shelf", {0, 3}, {9, 0.2});
  const auto ghost = Box({-2, 3.7});
  const auto rubble = Box({2, 3.7});
  game.Wait(2);
  IgnoreCollision(ghost->object(), *shelf);
  // Mirroring after the call checks that the ignored pair outlasts a change of the collider.
  ghost->object().SetLocalScale({-1, 1});
  // This layer passes through the shelf but still lands on the floor, which was put in kGround.
  rubble->object().SetLayer(kDebris);
  game.Wait(2);
  EXPECT_TRUE(Near(ghost->Position(), {-2, 0.51}));
  EXPECT_TRUE(Near(rubble->Position(), {2, 0.51}));

  ghost->object().SetPosition({-2, 3.6});
  Steps(1);
  // Undone after one step of falling, while the ghost is still at the shelf's top, 3.1, so the
  // shelf must hold it again.
  IgnoreCollision(*shelf, ghost->object(), false);
  game.Wait(1);
  EXPECT_TRUE(Near(ghost->Position(), {-2, 3.61}));
}

}  // namespace
}  // namespace physics_test
