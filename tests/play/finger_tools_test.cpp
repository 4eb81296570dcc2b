/*
 * Drives the grab tool, the eraser and the camera with simulated fingers and a mouse, and checks
 * which of them takes a touch and what it does with it. Positions pass between world units and
 * screen pixels: Grab, DragTo and TapAt take world points, while Down, Glide and Move take pixels.
 * A finger put down stays down until it is released, so many checks are made in the middle of a
 * touch. Ball supplies a floating body with a Probe on it, whose record shows which calls reached
 * it and in what order.
 */
#include "controls/camera_rig.h"
#include "controls/grab_tool.h"
#include "controls/item_bar.h"
#include "controls/plovik/main_action_controller.h"
#include "core/controller_weapone.h"
#include "core/grabable.h"
#include "engine/graphics/camera.h"
#include "engine/input/feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "support/sandbox.h"

using namespace engine;
using controls::GrabTool;
using Plovik::ACTION;

namespace {

// Reads the controller of the running scene, so a Plovik sandbox must exist when it is called.
ACTION Mode() { return Plovik::MainActionController::Instance()->currentAction; }

/// Notes what the grab tool tells it.
class Probe : public Component, public IGrabableObject, public ISingleClickAction {
 public:
  // The space after each word keeps the calls apart, so one string comparison checks their number
  // and their order.
  void BeginGrab(Vec2) override { heard += "grab "; }
  void EndGrab(Vec2) override { heard += "release "; }
  void OnClick(Vec2) override { heard += "click "; }

  // Grows through the whole test unless it is emptied, as the tap test does between its two taps.
  std::string heard;
};
// Adds nothing but the weapon interface, by which the grab tool can tell it from a plain Probe.
class ProbeWeapon : public Probe, public IControllerWeapone {};

/// A small weightless ball with two colliders.
template <class T = Probe>
Ref<T> Ball(TestGame& game, Vec2 position) {
  // The component class has to be registered before it can be added; later calls find it and skip
  // this.
  if (Classes().Find(typeid(T)) == nullptr) Classes().Add<T>();
  // The part after # makes the second key unique, as the object could not hold two colliders under
  // the same name.
  const auto ball = game.Build(R"({"layer": 8, "components": {"RigidBody": {"gravityScale": 0},
      "CircleCollider": {"radius": 0.2}, "CircleCollider#core": {"radius": 0.1}}})");
  ball->SetPosition(position);
  return ball->Add<T>();
}

TEST(GrabTool, FollowsTheFingerEvenlyAndThrows) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    const auto ball = Ball(game, {-6, 3})->Get<RigidBody>();
    game.Grab({-6, 3});
    for (int frame = 1; frame <= 40; ++frame) {
      game.Move(0, game.Screen({-6 + frame * 0.1F, 3}));
      game.RunFrames(1);
      if (frame > 5) {
        // The finger moves 0.1 a frame, which at 60 frames a second is a speed of 6. The first
        // five frames are left out while the ball catches up.
        EXPECT_NEAR(ball->Velocity().x, 6, 0.3F) << frame;
      }
    }
    game.Release();
    game.Wait(0.5F);
    // The finger ends at -2, and half a second at speed 6 adds about 3, so the ball should come
    // near 1. Without a throw it would stay near -2.
    EXPECT_GT(ball->Position().x, 0.5F);
    EXPECT_FALSE(GrabTool::Current()->holding);
  }
}

TEST(GrabTool, SwingsAWholeRagdollByItsHead) {
  Sandbox game(kPlovik);
  // The tap spawns the item selected in the bar and returns it, which is how the test gets at its
  // head.
  const auto head = game.TapAt({0, 1.2})->Child("head");
  game.Wait(1);
  game.Grab(head->Position());
  for (const Vec2 point : {Vec2{-4, 5}, Vec2{4, 4}, Vec2{-2, 4.5}}) game.DragTo(point, 0.4F);
  game.Wait(0.5F);
  EXPECT_LT(Distance(head->Position(), {-2, 4.5}), 0.1F);
  for (const auto& limb : head->Root().GetAllInTree<RigidBody>()) {
    // A limb further off than this would mean that the swings had pulled the joints apart.
    EXPECT_LT(Distance(limb->Position(), head->Position()), 2.5F) << limb->object().name;
  }
}

TEST(GrabTool, CannotDragThroughTheFloorAndSurvivesLosingItsBody) {
  Sandbox game(kKelmar);
  const auto ball = Ball(game, {6, 2});
  game.Grab({6, 2});
  // The finger ends below the floor while the ball must stay above it.
  game.DragTo({7, -1.2});
  game.Wait(0.5F);
  EXPECT_GT(ball->Position().y, 0);

  // The ball goes while the finger is still down, so the tool has to notice the loss without a
  // release.
  ball->object().Destroy();
  game.RunFrames(2);
  EXPECT_FALSE(GrabTool::Current()->holding);
}

TEST(GrabTool, ReachesFurtherWhenZoomedOut) {
  Sandbox game(kKelmar);
  Ball(game, {0, 3.7});
  // The finger lands 1 from the centre of a ball of radius 0.2, a miss at size 1 that counts as a
  // hit at size 5.
  for (const auto& [size, grabs] : {std::pair{1, false}, {5, true}}) {
    Camera::Main()->size = static_cast<float>(size);
    game.Grab({1, 3.7});
    EXPECT_EQ(GrabTool::Current()->holding, grabs);
    game.Release();
  }
}

TEST(GrabTool, HoldsAWeaponBesideTheFingerAndKeepsItWhenAsked) {
  Sandbox game(kKelmar);
  const auto gun = Ball<ProbeWeapon>(game, {-4, 3});
  // Comes to about 0.93, so with the finger at -4 the gun should hang near -3.07, and near -4.93
  // once it has changed sides.
  constexpr float kOffset = 100.0F / 1080 * 10;
  game.Grab({-4, 3});
  game.Wait(0.4F);
  EXPECT_NEAR(gun->Position().x, -4 + kOffset, 0.05F);
  // The second finger lands to the left of the first, and the gun moves over to that side.
  game.Down(1, game.Screen({-7, 3}));
  game.Wait(0.7F);
  EXPECT_NEAR(gun->Position().x, -4 - kOffset, 0.05F);

  GrabTool::Current()->KeepHold(gun->Get<RigidBody>());
  game.Release();
  // The finger is up, so KeepHold alone maintains the hold until UnHold ends it.
  EXPECT_TRUE(GrabTool::Current()->holding);
  GrabTool::Current()->UnHold(gun->Get<RigidBody>());
  EXPECT_FALSE(GrabTool::Current()->holding);
  // One pair in all: neither the second finger nor the kept hold may send a second grab.
  EXPECT_EQ(gun->heard, "grab release ");
}

TEST(PlovikGrabTool, TakesTheFingerFromTheBarAndHandsItToTheCamera) {
  Sandbox game(kPlovik);
  const auto ball = Ball(game, {0, 3});
  game.Down(0, game.Screen({0, 3}));
  game.RunFrames(1);
  game.DragTo({2, 3}, 0.15F);
  EXPECT_EQ(Mode(), ACTION::ObjectInteractive);
  // The tool has already taken over the finger, but the ball hasn't moved yet; a moment later it
  // has caught up with the finger at 2.
  EXPECT_NEAR(ball->Position().x, 0, 0.01F);
  game.Wait(0.3F);
  EXPECT_NEAR(ball->Position().x, 2, 0.05F);
  game.Release();

  // The bar's mode is over, so a tap on empty space spawns nothing and returns an empty reference.
  EXPECT_FALSE(game.TapAt({-4, 3}));
  EXPECT_EQ(Mode(), ACTION::CameraController);
}

TEST(PlovikGrabTool, ATapActsOnceUnlessAnItemIsSelected) {
  Sandbox game(kPlovik);
  const auto ball = Ball(game, {0, 3});
  game.TapAt({0, 3});
  // The exchange empties the record, so the second tap is judged by itself.
  EXPECT_EQ(std::exchange(ball->heard, {}), "grab release ");
  controls::ClearSelectedItem();
  game.TapAt({0, 3});
  EXPECT_EQ(ball->heard, "grab release click ");
}

TEST(EraseTool, ErasesWholeThingsButNothingBehindTheInterface) {
  Sandbox game(kPlovik);
  const auto dummy = game.TapAt({2, 3});
  const auto hidden = Ball(game, ScreenToWorld({45, 605}));  // Behind the toolbox button.
  game.Wait(1);
  game.Press("Erase");
  // Pressed with the eraser on, so the touch lands right over the hidden ball, which must outlive
  // it.
  game.Press("Toolbox");
  EXPECT_TRUE(hidden);

  // This tap must leave the eraser on, because the next one still has to erase the dummy.
  game.TapAt({7, -0.5});
  game.TapAt(dummy->Child("head")->Position());
  // The tap was on the head, yet the whole dummy has to go.
  EXPECT_FALSE(dummy);
  EXPECT_EQ(Mode(), ACTION::Erase);
  game.TapAt({0, 3});
  EXPECT_EQ(Mode(), ACTION::CameraController);
}

TEST(EraseTool, SwitchedOffByItsButtonLetsTheFingerGrabAgain) {
  Sandbox game(kPlovik);
  const auto ball = Ball(game, {0, 3});
  game.Press("Erase");
  game.Press("Erase");
  game.Grab(ball->Position());
  game.DragTo({4, 3});
  EXPECT_GT(ball->Position().x, 2);
}

TEST(CameraRig, PansFromEmptySpaceWithinItsBounds) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    const auto camera = Camera::Main();
    game.Down(0, {900, 300});
    game.Glide(0, {540, 300}, 0.3F);
    game.Wait(0.4F);
    // The finger goes 360 pixels to the left and the camera 5 units to the right, or 72 pixels a
    // unit.
    EXPECT_NEAR(camera->Position().x, 5, 0.1F);
    game.Glide(0, {540, 520}, 0.3F);
    game.Wait(0.4F);
    // Another 220 pixels would be about 3 units, but the camera stops at its bound, so the values
    // match exactly.
    EXPECT_EQ(camera->Position().y, controls::CameraRig::Current()->minY);
    game.Release();

    const Vec2 before = camera->Position();
    // A drag that begins on the interface stays with it, even after the finger has moved out over
    // the scene.
    game.Down(0, {640, 690});  // On a tab.
    game.Glide(0, {300, 300}, 0.3F);
    EXPECT_EQ(camera->Position(), before);
  }
}

TEST(PlovikCamera, PansOnlyInTheModesThatLeaveItTheFinger) {
  // The grab and rope tools hand a touch on empty space to the camera; the others keep the finger.
  for (const auto& [mode, pans] : {std::pair{ACTION::Spawn, true},
                                   {ACTION::Natural, false},
                                   {ACTION::CameraController, true},
                                   {ACTION::MultiSelect, false},
                                   {ACTION::ObjectInteractive, true},
                                   {ACTION::Properties, false},
                                   {ACTION::Rope, true},
                                   {ACTION::Erase, true}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Sandbox game(kPlovik);
    Plovik::MainActionController::Instance()->ChangeMainAction(mode);
    const float before = Camera::Main()->Position().x;
    game.Down(0, {900, 300});
    game.Glide(0, {540, 300}, 0.3F);
    game.Wait(0.2F);
    // A full pan is about 5 units, so 4 tells it clearly from a camera that stayed put.
    EXPECT_EQ(Camera::Main()->Position().x - before > 4, pans);
    game.Release();
  }
}

TEST(EraseTool, NeitherGrabsNorGivesTheFingerToTheCameraOnATouchDown) {
  Sandbox game(kPlovik);
  const auto ball = Ball(game, {0, 3});
  game.Press("Erase");
  game.Grab({0, 3});
  EXPECT_FALSE(GrabTool::Current()->holding);
  EXPECT_EQ(ball->heard, "");
  game.Release();
  game.Grab({-4, 3});
  // Checked before the finger lifts; a completed tap on empty space does switch to the camera.
  EXPECT_EQ(Mode(), ACTION::Erase);
  game.Release();
}

TEST(CameraRig, PansByTheMouseAsByAFinger) {
  Sandbox game(kKelmar);
  const auto camera = Camera::Main();
  input::FeedMouseButton(input::MouseButton::kLeft, true, {900, 300});
  // Eighteen steps of 20 pixels make the same 360 pixels as the finger's pan, so the camera must
  // again end at 5.
  for (int frame = 1; frame <= 18; ++frame) {
    input::FeedMouseMove({900 - frame * 20.0F, 300});
    game.RunFrames(1);
  }
  game.Wait(0.4F);
  input::FeedMouseButton(input::MouseButton::kLeft, false, {540, 300});
  game.RunFrames(2);
  EXPECT_NEAR(camera->Position().x, 5, 0.1F);
}

TEST(CameraRig, ZoomsByABriskPinchOrTheWheel) {
  Sandbox game(kKelmar);
  const auto camera = Camera::Main();
  game.Down(0, {300, 300});
  game.Down(1, {400, 300});
  game.RunFrames(2);
  // Spreads the fingers by 200 pixels in half a second, 400 a second, which is too slow to zoom.
  // The next glide does 2000 a second.
  game.Glide(1, {600, 300}, 0.5F);
  EXPECT_EQ(camera->size, 5);
  game.Glide(1, {1000, 300}, 0.2F);
  EXPECT_LT(camera->size, 3.5F);
  game.Up(1);
  game.Release();

  // Forty notches overshoot either way, so the size must stop at its limits, 1 and 5.
  for (const auto& [notches, size] : {std::pair{40, 1}, {-40, 5}}) {
    input::FeedWheel(static_cast<float>(notches));
    game.RunFrames(1);
    EXPECT_EQ(camera->size, size);
  }
}

TEST(GrabTool, TakesEveryItemOfTheBarAndLiftsIt) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    Sandbox game(scene);
    // With an item still selected, a touch could spawn another one.
    controls::ClearSelectedItem();
    for (const controls::Item& entry : game.Items()) {
      SCOPED_TRACE(entry.itemName);
      const auto item = game.Spawn(entry.itemPrefap.Name(), {0, 3});
      // Anything the item spawns later has a higher id, so the clean-up below can find it by
      // comparing ids.
      const int itemId = item->Id();
      game.RunFrames(3);  // Taken in mid-air, before anything that goes off on landing has landed.
      Ref<RigidBody> body;
      Vec2 spot;
      for (const auto& collider : item->GetAllInTree<Collider>()) {
        // Passes over colliders that are triggers, are switched off, or have no body that moves
        // freely, and takes the first one left.
        if (collider->IsTrigger() || !collider->IsEnabled() || !collider->Body() || collider->Body()->IsKinematic()) {
          continue;
        }
        body = collider->Body();
        // The centre of the bounds can lie outside a bent shape, so the touch goes to the
        // collider's nearest point.
        spot = collider->ClosestPoint(collider->Bounds().Center());
        break;
      }
      ASSERT_TRUE(body);
      game.Grab(spot);
      EXPECT_EQ(GrabTool::Current()->holdingObject, body);
      // A hovering creature holds itself in place until it has a target, as a frozen body does.
      if (!body->IsPositionFrozen()) {
        // Long things swing from where they were taken, and weapons are held beside the finger, so only the lift
        // counts.
        const float before = body->Position().y;
        // The finger rises by 1.5, and a rise of the body by more than 0.5 is enough.
        game.DragTo(spot + Vec2{1.5F, 1.5F}, 0.4F);
        game.Wait(0.3F);
        EXPECT_GT(body->Position().y - before, 0.5F);
      }
      game.Release();
      for (Object* root : SceneRoots()) {
        if (root->Id() >= itemId) root->Destroy();
      }
      game.RunFrames(2);
    }
  }
}

}  // namespace
