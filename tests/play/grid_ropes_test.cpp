/*
 * Ties ropes by touch and checks how each kind holds, what goes with it when one end is lost, and
 * how the room's lamp and moving props behave. A fixture opens the rope tool first; Tie then picks
 * a kind and drags from the start body to a second body or to empty space, where a pin is made. A
 * finished or abandoned gesture drops the chosen kind, so it has to be pressed again for the next
 * rope. Ropes and pins are found by searching the scene, which is why tests clear one away before
 * tying another.
 */
#include <cmath>

#include "body/grid/body_path.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/ropes/moving_props.h"
#include "gridsandbox/ropes/rope_room_controller.h"
#include "gridsandbox/ropes/ropes.h"
#include "support/grid_room.h"

using namespace engine;

namespace {

class GridRopes : public testing::Test {
 protected:
  // The body of the constructor runs after the members are built, so the room exists although it
  // is declared last.
  GridRopes() { room.Press("Ropes"); }

  // Without gravity the ball stays where it is put, and any movement comes from a velocity set by
  // the test or from a rope. The drag brings it to rest between pushes.
  Ref<Object> AddBall(Vec2 position) {
    const Ref<Object> ball = room.Build(R"({"layer": 8, "components": {
      "RigidBody": {"gravityScale": 0, "mass": 5, "drag": 2}, "CircleCollider": {"radius": 0.3}}})");
    ball->SetPosition(position);
    return ball;
  }
  // A whole gesture, from touch to lift. The finger rests briefly at each end, so that what lies
  // under it is noticed before it moves on or leaves.
  void Drag(Vec2 from, Vec2 to) {
    room.Down(0, room.Screen(from));
    room.RunFrames(2);
    room.Glide(0, room.Screen(to), 0.4F);
    room.Wait(0.2F);
    room.Up(0);
    room.RunFrames(2);
  }
  // Returns null when the gesture made no rope. With an older rope still in the scene the result
  // could be that one.
  Ref<RopeRoom> Tie(const std::string& kind, Vec2 from, Vec2 to) {
    room.Press(kind);
    Drag(from, to);
    return FindFirst<RopeRoom>();
  }
  static ACTION Action() { return MainActionController::Instance()->GetCurrentAction(); }

  GridRoom room;
};

TEST_F(GridRopes, EachKindHoldsInItsOwnWay) {
  // Stretches means that the ball gets away from the pin when pushed outward; goesSlack means that
  // it can come nearer to the pin.
  struct Case {
    const char* kind;
    bool stretches;
    bool goesSlack;
  };
  for (const Case each :
       {Case{"Wire", false, true}, {"Steel", false, false}, {"Spring", true, false}, {"Bandage", true, true}}) {
    SCOPED_TRACE(each.kind);
    const auto ball = AddBall({0, 0});
    ASSERT_TRUE(Tie(each.kind, {0, 0}, {-3, 0}));
    EXPECT_FALSE(RopeRoomController::Instance()->isSelected());
    const auto body = ball->Get<RigidBody>();
    // Away from the pin at -3. A free ball would cover some 0.7 units in the 0.1 seconds, so the
    // limit of 0.05 clearly separates a rope that gives from one that holds.
    body->SetVelocity({8, 0});
    room.Wait(0.1F);
    EXPECT_EQ(ball->Position().x > 0.05F, each.stretches);
    // Lets the first push die down, so that the second starts from rest.
    room.Wait(1);
    // Toward the pin. With a drag of 2 a free ball would roll nearly two units, well past the -0.5
    // that counts as slack, while a stiff rope or a spring keeps it back.
    body->SetVelocity({-4, 0});
    room.Wait(1.5F);
    EXPECT_EQ(ball->Position().x < -0.5F, each.goesSlack);

    // The rope and its pin must follow the ball, which also leaves the scene empty for the next
    // kind.
    ball->Destroy();
    room.RunFrames(3);
    EXPECT_FALSE(FindFirst<RopeRoom>());
    EXPECT_FALSE(FindFirst<DragablePinRoom>());
  }
}

TEST_F(GridRopes, AWireCarriesADummyAndItsPinCanBeDragged) {
  const auto walker = room.AddWalker({0, -3.4});
  // The rope is tied in the edit phase, while the dummy keeps still under the finger.
  room.Edit();
  const auto head = walker->GetInTree<BodyPath>()->GetHead();
  const auto rope = Tie("Wire", head->Position(), {0, -1});
  const auto pin = FindFirst<DragablePinRoom>();
  room.Play();
  room.TapAt({-5, 0});
  EXPECT_EQ(Action(), ACTION::None) << "a touch with no kind chosen leaves the tool";
  // Works because the rope tool has just been left: the touch now grabs the pin instead of
  // starting another rope.
  Drag(pin->Position(), {0, 1.5});
  room.Wait(2);
  ASSERT_TRUE(rope);
  EXPECT_GT(pin->Position().y, 0.5F);
  // The head has to hang from the raised pin. A rope that let go would leave it down near the
  // floor.
  EXPECT_GT(head->Position().y, -1.5F);
}

// A steel rope from high on the left wall to the far corner of the floor is longer than the room is wide. A dummy
// shoved down into the corner along its reach, as a blast can do, would rest inside the wall, held there by the rope
// and hidden by the plating, unless the room lays it back.
TEST_F(GridRopes, ADummyThatASteelRopeHoldsInAWallIsLaidBackInSight) {
  room.Edit();  // So that it hangs where it was put while the rope is tied.
  const auto walker = room.AddWalker({-7.3F, 2.6F});
  room.RunFrames(2);
  const auto head = walker->GetInTree<BodyPath>()->GetHead();
  const auto rope = Tie("Steel", head->Position(), {7.85F, -4.15F});
  ASSERT_TRUE(rope);
  const Vec2 pin = FindFirst<DragablePinRoom>()->Position();
  const float reach = Distance(head->Position(), pin);
  ASSERT_GT(reach, 2 * GridRoom::kWall + 0.5F);
  room.TapAt({-5, 0});
  room.Play();
  room.Wait(2);

  // Where the rope holds its head once it lies on the floor: a unit inside the wall.
  constexpr float kHeadOnFloor = GridRoom::kFloor + 0.15F;
  // Solves the right triangle whose long side is the rope: the horizontal distance is the root of
  // reach squared minus height difference squared. The head is thus put exactly one rope length
  // from the pin, neither slack nor stretched.
  const Vec2 corner{pin.x - std::sqrt(reach * reach - (pin.y - kHeadOnFloor) * (pin.y - kHeadOnFloor)), kHeadOnFloor};
  ASSERT_LT(corner.x, -GridRoom::kWall - 0.9F);
  // Shifts the whole dummy by the head's offset, so it keeps its pose and no joint is pulled.
  walker->object().Translate(corner - head->Position());
  room.Wait(3);
  // Without this check a broken rope could let the limbs back out and the test would pass for the
  // wrong reason.
  ASSERT_TRUE(rope);
  for (const auto& limb : walker->object().GetAllInTree<BodyPath>()) {
    // Compares the right edge of each limb's bounds, so a limb passes as soon as some of it shows
    // on the room's side of the wall.
    EXPECT_GT(limb->Get<Collider>()->Bounds().max.x, -GridRoom::kWall) << limb->object().name << " lies in the wall";
  }
}

TEST_F(GridRopes, ASnapOrALostEndTakesTheStartBodyButARemovedPinDoesNot) {
  auto start = AddBall({0, 0});
  Tie("Wire", {0, 0}, {-3, 0});
  // The pin is removed on purpose here, so the ball must survive, and without a leftover joint.
  FindFirst<DragablePinRoom>()->object().Destroy();
  room.RunFrames(5);
  ASSERT_TRUE(start);
  EXPECT_FALSE(FindFirst<RopeRoom>() || start->Get<Joint>());

  const auto end = AddBall({3, 0});
  // Dragging from ball to ball joins the two directly, hence no pin. Losing one of them then takes
  // the other along.
  Tie("Steel", {0, 0}, {3, 0});
  EXPECT_FALSE(FindFirst<DragablePinRoom>());
  end->Destroy();
  room.RunFrames(5);
  EXPECT_FALSE(start || FindFirst<RopeRoom>());

  start = AddBall({0, 0});
  Tie("Wire", {0, 0}, {-3, 0});
  // Ten times the speed that a wire withstands in the test of the kinds, enough to snap it within
  // five frames.
  start->Get<RigidBody>()->SetVelocity({80, 0});
  room.RunFrames(5);
  EXPECT_FALSE(start || FindFirst<RopeRoom>() || FindFirst<DragablePinRoom>());
}

TEST_F(GridRopes, StrayGesturesMakeNoRope) {
  AddBall({0, 0});
  room.Press("Wire");
  // A second press on the same kind drops it but stays in the rope tool.
  room.Press("Wire");
  EXPECT_FALSE(RopeRoomController::Instance()->isSelected());
  EXPECT_EQ(Action(), ACTION::Rope);

  room.Press("Wire");
  room.TapAt({0, 0});
  EXPECT_FALSE(RopeRoomController::Instance()->isSelected());
  // Neither end of this drag touches a body. A rope could come about only if the ball tapped
  // before were still remembered as its start.
  EXPECT_FALSE(Tie("Wire", {-4, 0}, {-2, 0})) << "the tapped body is forgotten";
  // The ball's radius is 0.3, so a drag of 0.1 ends on the body it began on.
  EXPECT_FALSE(Tie("Steel", {0, 0}, {0.1, 0})) << "from a body to itself";
}

TEST_F(GridRopes, TheLampsCordFollowsItAndFreezesOnceUntied) {
  const auto cord = FindFirst<RopeBridgeUse>();
  const Ref<Object> shade = &cord->StartPoint->object();
  room.Wait(0.5F);
  const auto line = cord->Get<LineRenderer>();
  EXPECT_LT(Distance(line->points.front(), shade->Position()), 0.05F);
  cord->StartPoint->Remove();
  room.RunFrames(1);
  // A copy, since the line goes on owning its points and comparing them with themselves would
  // prove nothing.
  const std::vector<Vec2> lastDrawn = line->points;
  room.Wait(0.3F);
  EXPECT_EQ(line->points, lastDrawn);
}

TEST_F(GridRopes, TheLampsShadeGoesWithItsCord) {
  const auto cord = FindFirst<Rope>();
  // Held from before the cord is destroyed, because the way to the shade leads through the cord.
  const Ref<Object> shade = cord->connectedPin;
  ASSERT_TRUE(shade);
  cord->DestroyRope();
  room.RunFrames(2);
  EXPECT_FALSE(shade);
}

TEST_F(GridRopes, PropsTurnAndCircle) {
  const auto spinner = room.Build(R"({"components": {"Rotator": {"speed": 60, "ForwardZ": true, "ReverseY": true,
    "ForwardX": true, "ReverseX": true}}})");
  const auto circler = room.Build(R"({"position": [10, 4], "components": {"RandomCircularMovement": {}}})");
  room.RunFrames(60);
  // At 60 degrees a second, 60 frames of a sixtieth make one second. The width of 0.5 checked next
  // matches the cosine of that same angle.
  EXPECT_NEAR(spinner->Angle(), 60, 0.1F);
  EXPECT_LT(Distance(spinner->LocalScale(), {0.5, 1}), 0.01F);
  // The place where the prop was built serves as the centre, and its path keeps a distance of 5
  // from it.
  EXPECT_NEAR(Distance(circler->Position(), {10, 4}), 5, 0.01F);
}

}  // namespace
