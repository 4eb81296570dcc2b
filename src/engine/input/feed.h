#pragma once

#include <string_view>

#include "engine/math.h"

// How the window and the test harness report what the player does. Everything takes effect with the next frame, and a
// press and release inside one frame is spread over two. Pixels count from the bottom left.
namespace engine::input {

/// Real fingers, under any ids. Moving or lifting one that is not down does nothing.
void FeedTouchDown(int id, Vec2 pixel);
void FeedTouchMove(int id, Vec2 pixel);
void FeedTouchUp(int id);
void FeedTouchCancel(int id);

enum class MouseButton { kLeft, kRight };
/// The left button is finger 0. The right button, while the left is held, is finger 1, which the mouse then moves while
/// the first stays put; either can lift first.
void FeedMouseButton(MouseButton button, bool down, Vec2 pixel);
void FeedMouseMove(Vec2 pixel);
/// Positive away from the player.
void FeedWheel(float notches);

/// By the names in input.h. Repeats of a held key may be passed on: only typing heeds them.
void FeedKey(std::string_view key, bool down);
/// Whether a key of the keyboard goes by that name, exactly as the window reports it.
bool IsKeyName(std::string_view name);
/// Typed characters, as UTF-8.
void FeedText(std::string_view text);

/// Lifts every finger and key.
void FeedFocusLost();

/// Turns what was fed into this frame's state. The runtime calls it first in every frame. While the game stands still
/// (beneath a cover), a finger of the game's that ends stays on `Touches()` in its last phase until the game runs
/// again, so that the game lets go of what it held.
void BeginFrame(bool gameStandsStill = false);

}  // namespace engine::input
