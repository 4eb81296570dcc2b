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
  // Sinks into the floor by less than a part of its half-thickness, as a cape that hangs through it does.
  const auto dipping = Floater({-3, 0.02F});
  IgnoreCollision(dipping->object(), *floor);
  dipping->SetDrag(20);
  dipping->SetVelocity({0, -1.5F});
  // Has no solid shape, so that nothing stops it or hides it.
  const auto sensor = Floater({6, 0.5});
  sensor->object().Get<Collider>()->SetTrigger(true);
  sensor->SetDrag(3);
  sensor->SetVelocity({0, -3});
  // Swings down inside the floor on a pin, as a trap does in its hatch.
  const Vec2 pin{1, -1.5};
  const auto hanging = Box(pin + kRight);
  IgnoreCollision(hanging->object(), *floor);
  hanging->object().Add<HingeJoint>()->SetAnchor(kLeft);
  game.Wait(1);

  EXPECT_TRUE(Near(down->Position(), {3, 0.5})) << down->Position().y;
  EXPECT_TRUE(Near(intoCorner->Position(), {-9.5, 0.5})) << intoCorner->Position().x;
  EXPECT_TRUE(Near(drifting->Position(), {9.5, 5})) << drifting->Position().x;
  EXPECT_LT(dipping->Position().y, 0) << "it is left where it stopped";
  EXPECT_LT(sensor->Position().y, -0.3F) << "it is left where it stopped";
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

// Something puts the body back in the wall, deeper than its share, after every step or every few, as a press or a pile
// can. Laying it wholly out each time only shakes it, so after a few tries it is moved no further than its share asks,
// and the wall pushes it out the rest of the way that it can.
TEST_F(Enclosures, LayBackWhatSomethingHoldsInAWallNoFurtherThanItsShare) {
  constexpr int kWhollyAtMost = 4;
  constexpr float kShare = 0.25F;
  constexpr float kTolerance = 0.01F;
  struct Case {
    const char* name;
    Vec2 size;
    Vec2 held;
    /// Of its centre, and its half-thickness across the wall.
    float depth;
    float half;
    /// Frames between the times that it is put back.
    int every;
  };
  for (const Case each : {Case{"a plank in the floor", {2, 0.4F}, {0, -0.15F}, 0.15F, 0.2F, 1},
                          {"a limb in the left wall", {0.2F, 1}, {-10.1F, 5}, 0.1F, 0.1F, 1},
                          {"a plank pressed into the floor now and then", {2, 0.4F}, {0, -0.15F}, 0.15F, 0.2F, 5}}) {
    SCOPED_TRACE(each.name);
    const auto room = EncloseRoom();
    const auto body = Floater(each.held, each.size);
    int seen = 0;
    int wholly = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      const int64_t layBacks = LayBackCount();
      game.RunFrames(1);
      if (LayBackCount() > layBacks) {
        ++seen;
        const float lift = Distance(body->Position(), each.held);
        EXPECT_GT(lift, each.depth - kShare * each.half - kTolerance)
            << "it lies no deeper than its share, at " << frame;
        if (lift > each.depth + each.half - 2 * kTolerance) ++wholly;
      }
      if (frame % each.every == 0) body->object().SetPosition(each.held);
    }
    EXPECT_GT(seen, 2 * kWhollyAtMost);
    EXPECT_LE(wholly, kWhollyAtMost);
    room->object().Destroy();
    body->object().Destroy();
    game.RunFrames(1);
  }
}

/// Measures a hinge after the room has laid its limbs back, as the solver gets them.
struct HingeWatch : Component {
  void OnStep() override { widest = std::max(widest, Distance(hinge->WorldAnchor(), hinge->WorldConnectedAnchor())); }
  Ref<HingeJoint> hinge;
  float widest = 0;
};

// A rod holds one limb in the left wall; the other hangs on it by a hinge. Both are laid back, so the hinge stays
// whole.
TEST_F(Enclosures, LayBackLimbsTogether) {
  constexpr float kWidestOpening = 0.02F;
  Classes().Add<HingeWatch>();
  constexpr float face = -10;
  const auto upper = Floater({face - 0.3F, 5}, {0.2F, 1});
  upper->object().Add<DistanceJoint>()->SetConnectedAnchor({5, 5});
  const auto lower = Floater({face + 0.5F, 4.5F}, {1, 0.2F});
  const auto hinge = lower->object().Add<HingeJoint>();
  hinge->SetConnectedBody(upper.get());
  hinge->SetAnchor({-0.5F, 0});
  game.RunFrames(2);
  const auto room = EncloseRoom();
  ASSERT_EQ(room->left->Bounds().max.x, face);
  const auto watch = room->object().Add<HingeWatch>();
  watch->hinge = hinge;
  game.Wait(0.5F);

  EXPECT_GT(upper->object().Get<Collider>()->Bounds().min.x, face - 0.01F) << "it was laid back";
  EXPECT_LT(watch->widest, kWidestOpening);
}

}  // namespace
}  // namespace physics_test
