/*
 * Feeds raw touch, mouse and key events between frames and checks what the game can read after the
 * next ones. Events are queued by the feed calls and show up only once RunFrames has run.
 */
#include "engine/input/input.h"

#include "engine/input/feed.h"
#include "support/game_test.h"

namespace engine::input {
namespace {

TEST(Input, AGestureInsideOneFrameIsSpreadOverSeveral) {
  TestGame game;
  game.Down(0, {10, 20});
  game.Move(0, {15, 20});
  game.Up(0);
  // The same finger comes down again before any frame has run, so four events wait in the queue.
  game.Down(0, {90, 90});

  game.RunFrames(1);
  ASSERT_EQ(Touches().size(), 1U);
  EXPECT_TRUE(PointerPressed());
  EXPECT_EQ(Touches()[0].position, Vec2(10, 20));
  game.RunFrames(1);
  // The move and the lift share the second frame: the touch ends with the delta of 15 - 10 = 5.
  // The new press has to wait for the third.
  EXPECT_EQ(Touches().at(0).phase, TouchPhase::kEnded);
  EXPECT_EQ(Touches()[0].delta, Vec2(5, 0));
  game.RunFrames(1);
  EXPECT_TRUE(PointerPressed());
  EXPECT_EQ(PointerPosition(), Vec2(90, 90));
  game.RunFrames(1);
  EXPECT_EQ(Touches().at(0).phase, TouchPhase::kStationary);
}

TEST(Input, TheRightButtonIsASecondFingerOnlyWhileTheLeftIsHeld) {
  TestGame game;
  FeedMouseButton(MouseButton::kRight, true, {5, 5});
  game.RunFrames(1);
  EXPECT_TRUE(Touches().empty());
  // Released first, so that the press below is a new one, made while the left button is down.
  FeedMouseButton(MouseButton::kRight, false, {5, 5});

  FeedMouseButton(MouseButton::kLeft, true, {100, 100});
  FeedMouseButton(MouseButton::kRight, true, {100, 100});
  FeedMouseMove({300, 100});
  game.RunFrames(2);
  ASSERT_EQ(Touches().size(), 2U);
  EXPECT_EQ(Touches()[0].position, Vec2(100, 100));
  EXPECT_EQ(Touches()[1].position, Vec2(300, 100));

  FeedMouseButton(MouseButton::kLeft, false, {300, 100});
  game.RunFrames(1);
  EXPECT_TRUE(Touches().at(0).Lifted());
  // The first finger lifts where it was held, not at the mouse, which the second finger had taken
  // to 300.
  EXPECT_EQ(Touches()[0].position, Vec2(100, 100));
  FeedMouseMove({320, 100});
  game.RunFrames(1);
  ASSERT_EQ(Touches().size(), 1U);
  EXPECT_EQ(Touches()[0].position, Vec2(320, 100));
}

TEST(Input, KeysIgnoreRepeatsAndLosingFocusLiftsEverything) {
  TestGame game;
  game.Down(0, {1, 1});
  FeedKey("W", true);
  FeedKey("Left", true);
  game.RunFrames(1);
  EXPECT_TRUE(KeyPressed("W"));
  EXPECT_EQ(KeyDirection(DirectionKeys::kWasd), kUp);
  EXPECT_EQ(KeyDirection(DirectionKeys::kBoth), Vec2(-1, 1));
  // A second press without a release between is a key repeat and must not count as pressed again.
  FeedKey("W", true);
  game.RunFrames(1);
  EXPECT_FALSE(KeyPressed("W"));

  FeedFocusLost();
  game.RunFrames(1);
  EXPECT_TRUE(PointerReleased());
  EXPECT_TRUE(KeyReleased("W"));
  EXPECT_EQ(KeyDirection(DirectionKeys::kBoth), Vec2());
}

}  // namespace
}  // namespace engine::input
