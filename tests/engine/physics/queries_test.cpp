/*
 * Places a few colliders at known spots and checks what rays, circle casts and overlap tests
 * report about them. Most expected values follow from plain geometry; the last test changes poses
 * while physics stands still and asks again without a step in between.
 */
#include "physics_test.h"

namespace physics_test {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RaysReportEachColliderOnceNearestFirst) {
  const auto far = Wall("far", {9, 5}, {1, 1});
  far->SetLayer(9);
  const auto pill = game.Build(R"({"position": [4, 5], "components": {"CapsuleCollider": {"size": [3, 1]}}})");
  const auto zone = Wall("zone", {0, 5}, {1, 1});
  zone->Get<Collider>()->SetTrigger(true);

  // The second argument is a direction of any length, not an end point: the last hit lies at 8.5,
  // beyond 7. The ray starts inside the zone, which gives distance 0, and meets the pill at 4 -
  // 1.5 = 2.5.
  const std::vector<RayHit> hits = RaycastAll({0, 5}, {7, 0});
  ASSERT_EQ(hits.size(), 3U);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_TRUE(Near(hits[1].point, {2.5, 5}));
  EXPECT_TRUE(Near(hits[1].normal, kLeft));
  EXPECT_NEAR(hits[2].distance, 8.5, 0.01);

  EXPECT_EQ(&Raycast({0, 5}, kRight, 9, QueryFilter::Solid())->collider->object(), pill.get());
  EXPECT_EQ(&Raycast({0, 5}, kRight, 9, QueryFilter::Solid().Ignoring(*pill))->collider->object(), far.get());
  EXPECT_FALSE(Raycast({0, 5}, kRight, 8, LayerMask::Of({9})));
  EXPECT_EQ(&Raycast({9, 5}, {}, 0)->collider->object(), far.get());
  // The block around the starting point is passed over, so the floor is the first surface.
  EXPECT_TRUE(Near(FirstSurface({9, 5}, {9, -5})->point, {9, 0}));
}

TEST_F(Queries, ACircleCastStopsWhereTheCircleTouches) {
  Wall("post", {5, 5}, {1, 1});
  const auto hit = CircleCast({0, 5.8}, 0.5F, kRight);
  ASSERT_TRUE(hit);
  // The centre passes 0.3 above the corner (4.5, 5.5). With a radius of 0.5, contact comes 0.4
  // before the corner, at x = 4.1.
  EXPECT_NEAR(hit->distance, 4.1, 0.01);
  EXPECT_TRUE(Near(hit->point, {4.5, 5.5}));
  EXPECT_TRUE(Near(hit->normal, {-0.8, 0.6}));
  EXPECT_FALSE(CircleCast({0, 6.1}, 0.5F, kRight));
  EXPECT_FALSE(CircleCast({0, 5.8}, 0.5F, kRight, 4));
}

TEST_F(Queries, BoxesThatMerelyTouchDoNotOverlap) {
  const auto block = Wall("block", {7.25, 5}, {0.5, 0.5});
  EXPECT_FALSE(OverlapBox({7.75, 5}, {0.5, 0.5}));
  EXPECT_TRUE(OverlapBox({7.74, 5}, {0.5, 0.5}));
  // Turned by 45 degrees, the box reaches 0.354 to the left, to 7.446, past the block's edge at
  // 7.5.
  EXPECT_TRUE(OverlapBox({7.8, 5}, {0.5, 0.5}, 45));
  EXPECT_FALSE(OverlapCircle({7.9, 5.65}, 0.5F));
  EXPECT_TRUE(Near(block->Get<Collider>()->ClosestPoint({9, 9}), {7.5, 5.25}, 0.001F));
  EXPECT_EQ(block->Get<Collider>()->ClosestPoint({7.3, 5}), Vec2(7.3, 5));
}

TEST_F(Queries, SeeChangesAtOnceEvenWhileSteppingIsStopped) {
  const auto box = Box({0, 5});
  const auto arm = Wall("arm", {2, 5}, {1, 1}, &box->object());
  game.RunFrames(2);
  SetStepping(false);
  box->object().SetLocalPose({{20, 5}, 0, {-2, 1}});
  EXPECT_FALSE(OverlapPoint({0, 5}));
  // The scale turns the arm's local x of 2 into -4 and doubles its width, so it spans 15 to 17.
  EXPECT_TRUE(OverlapPoint({15.1, 5}));
  arm->SetLocalPosition({0, 4});
  EXPECT_TRUE(OverlapPoint({20, 9}));
  box->object().Destroy();
  EXPECT_TRUE(OverlapCircleAll({20, 7}, 5).empty());
}

}  // namespace
}  // namespace physics_test
