#include "engine/physics/enclosure.h"

#include "engine/physics/physics_test.h"

namespace physics_test {
namespace {

class Enclosures : public PhysicsTest {
 protected:
  /// From -10 to 10 across and from 0 to 10 up.
  Ref<Enclosure> EncloseRoom() const {
    auto room = Object::Create("room")->Add<Enclosure>();
    room->floor = floor->Get<Collider>();
    room->ceiling = Wall("ceiling", {0, 11}, {24, 2})->Get<Collider>();
    room->left = Wall("left", {-11, 5}, {2, 10})->Get<Collider>();
    room->right = Wall("right", {11, 5}, {2, 10})->Get<Collider>();
    return room;
  }
};

TEST_F(Enclosures, BringBackWhatTheWallsWouldHaveStopped) {
  EncloseRoom();
  const auto inside = Floater({3, 3});
  const auto beyondCorner = Floater({-40, 30});
  const auto leaving = Floater({15, 5});
  leaving->SetVelocity({50, 0});
  const auto ghost = Floater({0, -5});
  IgnoreCollision(ghost->object(), *floor);
  game.Wait(0.2F);

  EXPECT_TRUE(Near(inside->Position(), {3, 3}));
  EXPECT_TRUE(Near(beyondCorner->Position(), {-9.5, 9.5}));
  EXPECT_TRUE(Near(leaving->Position(), {9.5, 5}));
  EXPECT_TRUE(Near(ghost->Position(), {0, -5}));
}

TEST_F(Enclosures, LetWhatPassesThroughWaitInAWallButNotBeCarriedIntoOne) {
  const auto room = EncloseRoom();
  // Both rest on the floor that they pass through, when a gust throws them down and into the corner.
  const auto down = Floater({3, 0.5});
  const auto intoCorner = Floater({-9, 0.5});
  IgnoreCollision(down->object(), *floor);
  IgnoreCollision(intoCorner->object(), *floor);
  IgnoreCollision(intoCorner->object(), room->left->object());
  down->SetVelocity({0, -40});
  intoCorner->SetVelocity({-40, -20});
  // Slows down to a stop half in the wall, which is within the slack.
  const auto drifting = Floater({9, 5});
  IgnoreCollision(drifting->object(), room->right->object());
  drifting->SetDrag(3);
  drifting->SetVelocity({4.5F, 0});
  // Swings down inside the floor on a pin, as a trap does in its hatch.
  const Vec2 pin{1, -1.5};
  const auto hanging = Box(pin + kRight);
  IgnoreCollision(hanging->object(), *floor);
  hanging->object().Add<HingeJoint>()->SetAnchor(kLeft);
  game.Wait(1);

  EXPECT_TRUE(Near(down->Position(), {3, 0.5})) << down->Position().y;
  EXPECT_TRUE(Near(intoCorner->Position(), {-9.5, 0.5})) << intoCorner->Position().x;
  EXPECT_TRUE(Near(drifting->Position(), {9.5, 5})) << drifting->Position().x;
  EXPECT_NEAR(Distance(hanging->Position(), pin), 1, 0.05F);
  EXPECT_LT(hanging->Position().y, pin.y + 0.05F);
}

// Held in the left wall by a rod to a pin in the room. Within the slack, a thin body deeper than a part of its own
// half-thickness would be wholly or mostly behind the wall, so it is laid back.
TEST_F(Enclosures, LayBackWhatAWallHoldsOnlyOnceItWouldBeMostlyOutOfSight) {
  struct Case {
    const char* name;
    Vec2 size;
    float held;
    bool laidBack;
  };
  for (const Case each : {Case{"a thin limb", {0.2F, 1}, 0.3F, true},
                          {"a small box", {1, 1}, 0.2F, true},
                          {"a limb no deeper than its share", {0.4F, 1}, 0.03F, false}}) {
    SCOPED_TRACE(each.name);
    const auto room = EncloseRoom();
    const float face = room->left->Bounds().max.x;
    const auto body = Floater({face - each.held, 5}, each.size);
    const auto rod = body->object().Add<DistanceJoint>();
    rod->SetConnectedAnchor({5, 5});
    game.Wait(1);

    const Rect bounds = body->object().Get<Collider>()->Bounds();
    const float inSight = bounds.max.x - face;
    if (each.laidBack) {
      EXPECT_GT(inSight, each.size.x * 0.99F) << "it lies against the wall";
    } else {
      EXPECT_NEAR(body->Position().x, face - each.held, 0.05F) << "the rod holds it where it was";
    }
    room->object().Destroy();
    body->object().Destroy();
    game.RunFrames(1);
  }
}

}  // namespace
}  // namespace physics_test
