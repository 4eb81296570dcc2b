/*
 * Drives Plovik's rope tool by button and drag and checks the joints, pins and drawn lines that
 * result. Rigging opens the rope panel, and its Tie picks a kind and drags from a body to another
 * body or to an empty spot, where a pin is made. The tests then move, overload, clone or destroy
 * the pieces, and NothingIsTied tells whether a rope has gone without leaving anything behind. The
 * last test connects a weight directly, without the tool.
 */
#include "controls/plovik/ropes.h"

#include "controls/plovik/rope_controller.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "support/limbs.h"
#include "support/sandbox.h"

using namespace engine;
using Plovik::ACTION;
using Plovik::DragablePin;
using Plovik::Rope;

namespace {

constexpr const char* kDrum = "plovik/props/drum";

ACTION Mode() { return Plovik::MainActionController::Instance()->currentAction; }
bool IsKindChosen() { return Plovik::RopeController::Instance()->isSelected(); }
// Searches the whole scene, so it suits only tests in which no other object has a distance joint.
bool NothingIsTied() {
  return !FindFirst<Rope>() && !FindFirst<DragablePin>() && !FindFirst<DistanceJoint>() &&
         !FindFirst<Plovik::RopeConnectJoint>();
}

/// The Plovik sandbox with its rope panel open.
class Rigging : public Sandbox {
 public:
  Rigging() : Sandbox(kPlovik) { Press("Rope"); }

  /// A weightless drum.
  Ref<Object> Float(Vec2 at) {
    const auto drum = Spawn(kDrum, at);
    // Without gravity the drum stays where it is put, and movement comes only from the rope or
    // from the test.
    drum->Get<RigidBody>()->SetGravityScale(0);
    return drum;
  }

  void Tie(const std::string& kind, Vec2 from, Vec2 to) {
    Press(kind);
    // Grab starts the drag because a bare press that is dragged and released too quickly counts as
    // a tap.
    Grab(from);
    DragTo(to, 0.1F);
    Release();
  }
};

TEST(RopeTool, HangsARagdollFromAPinThatCanBeDraggedAndErased) {
  Rigging game;
  const auto dummy = Stand(game, "plovik/ragdolls/dummy");
  const auto head = dummy->Child("head");
  game.Tie("Steel", head->Position(), {0, 4});
  const auto pin = FindFirst<DragablePin>();
  ASSERT_TRUE(pin && FindFirst<Plovik::SteelRope>());
  EXPECT_FALSE(IsKindChosen());
  const float length = Distance(head->Position(), pin->Position());

  // A tap on an empty spot leaves the rope mode, after which the finger can drag the pin.
  game.TapAt({4, 5});
  EXPECT_EQ(Mode(), ACTION::CameraController);
  game.Grab(pin->Position());
  game.DragTo({2, 6});
  game.Wait(0.2F);
  game.Release();
  game.Wait(1);
  ASSERT_TRUE(pin);
  EXPECT_LT(Distance(pin->Position(), {2, 6}), 0.1);
  // The head must have followed the pin: the rope keeps the length it was tied with.
  EXPECT_NEAR(Distance(head->Position(), pin->Position()), length, 0.1);

  game.Press("Erase");
  game.TapAt(pin->Position());
  game.RunFrames(2);
  EXPECT_TRUE(NothingIsTied());
  EXPECT_TRUE(head && head->Get<HingeJoint>() && dummy->Child("leftLeg"));
}

TEST(RopeTool, RefusesOrIgnoresWhatCannotBeARope) {
  Rigging game;
  game.Float({0, 3});
  game.Float({3, 3});
  // Both ends fall on the same drum, 0.1 apart. The attempt is refused with a message and the
  // chosen kind is dropped.
  game.Tie("Wire", {0, 3}, {0, 3.1});
  EXPECT_TRUE(game.Shows("INVALID LOCATION!"));
  EXPECT_FALSE(IsKindChosen());

  game.Press("Wire");
  // Pressing the chosen kind again deselects it.
  game.Press("Wire");
  EXPECT_FALSE(IsKindChosen());

  game.Press("Wire");
  game.Down(0, game.Screen({0, 3}));
  game.DragTo({3, 3}, 0.05F);
  game.Release();
  EXPECT_FALSE(IsKindChosen()) << "a flick is a tap";

  // A drum floats here as well, so it is the panel catching the touch, and not a lack of anything
  // to tie, that prevents the rope.
  const Vec2 behindPanel{-6.2, 2.7};
  game.Float(behindPanel);
  game.Tie("Wire", behindPanel, {3, 3});
  EXPECT_TRUE(NothingIsTied());

  game.Press("Rope");
  // Closing the panel hides the kinds but does not leave the rope mode.
  EXPECT_EQ(Mode(), ACTION::Rope);
  EXPECT_FALSE(game.Shows("Bandage"));
}

TEST(Ropes, EachKindPullsAndPushesInItsOwnWay) {
  struct Case {
    const char* kind;
    bool stretches, shortens, pushesBack;
  };
  for (const Case& each : {Case{"Wire", false, true, false}, Case{"Steel", false, false, true},
                           Case{"Spring", true, true, true}, Case{"Bandage", true, true, false}}) {
    // The pin is at x = -3, so a positive speed pulls on the rope and a negative one pushes toward
    // the pin.
    for (const float speed : {3.0F, -3.0F}) {
      SCOPED_TRACE(std::string(each.kind) + (speed > 0 ? " pulled" : " pushed"));
      Rigging game;
      const auto drum = game.Float({0, 3});
      game.Tie(each.kind, {0, 3}, {-3, 3});
      drum->Get<RigidBody>()->SetVelocity({speed, 0});
      game.Wait(0.1F);
      // A free drum would cover 0.3 in this time, so 0.02 separates a rope that gives from one
      // that holds rigidly.
      EXPECT_EQ(std::abs(drum->Position().x) > 0.02F, speed > 0 ? each.stretches : each.shortens);
      game.Wait(0.5F);
      ASSERT_TRUE(FindFirst<Rope>());
      // By now a drum pushed without resistance would be near -1.8. One that was pulled, or whose
      // rope pushes back, must be close to its start.
      EXPECT_EQ(drum->Position().x > -0.1F, speed > 0 || each.pushesBack);
      EXPECT_LT(drum->Position().x, 0.1F);
    }
  }
}

TEST(Ropes, TheLineRunsFromAnchorToAnchorAndSagsWhenSlack) {
  Rigging game;
  game.Float({0, 3});
  const auto end = game.Float({3, 3});
  game.Tie("Wire", {0, 3}, {3, 3});
  EXPECT_FALSE(FindFirst<DragablePin>());
  // The length of 3 is shared among ten segments.
  EXPECT_NEAR(FindFirst<Plovik::RopeBridge>()->ropeSegLen(), 0.3, 1e-3);
  // Halves the gap while the rope keeps its length, so the middle must hang more than 0.7 below
  // the ends.
  end->SetPosition({1.5, 3});
  game.Wait(1);
  const std::vector<Vec2>& points = FindFirst<Rope>()->Get<LineRenderer>()->points;
  ASSERT_EQ(points.size(), 10U);
  EXPECT_LT(Distance(points.front(), {0, 3}) + Distance(points.back(), {1.5, 3}), 0.01);
  EXPECT_LT(points[5].y, 2.3);
}

TEST(Ropes, LosingAnyPieceEndsTheRopeAndSparesTheBodies) {
  enum Loss { kStartBody, kEndBody, kRopeObject, kJoint, kOverload };
  for (const Loss loss : {kStartBody, kEndBody, kRopeObject, kJoint, kOverload}) {
    SCOPED_TRACE(loss);
    Rigging game;
    const auto start = game.Float({0, 3});
    const auto end = game.Float({3, 3});
    // Only the loss of the end body needs a second drum on the rope; the other cases hang the
    // first drum from a pin above it.
    game.Tie("Wire", {0, 3}, loss == kEndBody ? Vec2(3, 3) : Vec2(0, 5));
    ASSERT_TRUE(FindFirst<Rope>());
    if (loss == kStartBody) start->Destroy();
    if (loss == kEndBody) end->Destroy();
    if (loss == kRopeObject) FindFirst<Rope>()->DestroyRope();
    if (loss == kJoint) start->Get<DistanceJoint>()->Remove();
    // Twice the breaking force, directed away from the pin.
    if (loss == kOverload) start->Get<RigidBody>()->AddForce(kDown * 2 * FindFirst<Rope>()->breakForce);
    game.RunFrames(4);
    EXPECT_TRUE(NothingIsTied());
    // A Ref compares equal to null once its object is destroyed, so a body may be missing only if
    // the test itself destroyed it.
    EXPECT_EQ(start != nullptr, loss != kStartBody);
    EXPECT_EQ(end != nullptr, loss != kEndBody);
  }
}

TEST(Ropes, TheCloneOfATiedBodyIsFree) {
  Rigging game;
  const auto drum = game.Float({0, 3});
  game.Tie("Steel", {0, 3}, {0, 5});
  // The copy is made while the joint exists, and must shed its own without harming the original's
  // rope.
  const auto clone = Clone(*drum, {2, 3}, 0);
  game.RunFrames(3);
  EXPECT_FALSE(clone->Get<DistanceJoint>());
  EXPECT_TRUE(drum->Get<DistanceJoint>() && FindFirst<Rope>());
}

TEST(Ropes, AWeightHangsBelowItsBody) {
  TestGame game;
  const auto hook = game.Build(R"({"position": [1, 5], "components": {"RigidBody": {"type": "static"}}})");
  const auto weight = game.Build(R"({"position": [1, 4], "components": {"RigidBody": {}, "Plovik::Weight": {}}})");
  weight->Get<Plovik::Weight>()->ConnectRopeEnd(hook->Get<RigidBody>());
  game.Wait(0.5F);
  // The weight starts 1 below the hook and must end 0.6 below it, so connecting it has to draw it
  // up by 0.4.
  EXPECT_LT(Distance(weight->Position(), {1, 4.4}), 0.02);
}

}  // namespace
