#include "engine/physics/collider.h"
#include "engine/physics/enclosure.h"
#include "engine/physics/joint.h"
#include "fighters/grid/ragdoll_controller.h"
#include "support/grid_room.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

// A rod from a dummy's thigh to a point across the room holds the thigh a little way inside the left wall, as a steel
// rope does once a blast has shoved the dummy along its reach. Within the slack, but a thigh is so thin that it would
// rest wholly behind the wall: the room lays it back, partly in sight, and the rest of the dummy with it, so that no
// hinge opens.
void HoldTheThighInTheLeftWall(TestGame& game, const Ref<Object>& dummy) {
  constexpr float kHeld = 0.3F;
  constexpr float kWidestOpening = 0.05F;
  constexpr float kSeconds = 2;
  game.Wait(1);
  const auto thigh = dummy->Descendant("ThighLeft")->Get<Collider>();
  const float face = FindFirst<Enclosure>()->left->Bounds().max.x;
  const float width = thigh->Bounds().Size().x;
  ASSERT_LT(width / 2, kHeld) << "it stands upright";

  dummy->Translate({face - kHeld - thigh->Bounds().Center().x, 0});
  thigh->object().Add<DistanceJoint>()->SetConnectedAnchor(thigh->Bounds().Center() + Vec2{12, 0});
  float widest = 0;
  for (int frame = 0; frame < kSeconds / kFrameSeconds; ++frame) {
    game.RunFrames(1);
    for (const auto& hinge : dummy->GetAllInTree<HingeJoint>()) {
      widest = std::max(widest, Distance(hinge->WorldAnchor(), hinge->WorldConnectedAnchor()));
    }
  }
  ASSERT_TRUE(thigh->object().Get<DistanceJoint>());
  EXPECT_GT(thigh->Bounds().max.x - face, width / 3);
  EXPECT_LT(widest, kWidestOpening);
}

TEST(RoomWalls, LayBackAThighThatARodHoldsInTheLeftWallPartlyInSight) {
  {
    SCOPED_TRACE("the grid room");
    GridRoom room;
    HoldTheThighInTheLeftWall(room, &room.AddWalker({-6.5F, -3.4F})->object());
  }
  {
    SCOPED_TRACE("Plovik's room");
    Sandbox plovik(kPlovik);
    HoldTheThighInTheLeftWall(plovik, Stand(plovik, "plovik/ragdolls/dummy", -16));
  }
}

}  // namespace
