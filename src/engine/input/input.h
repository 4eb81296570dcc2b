#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

// What the player is doing in this frame. Pixels count from the bottom left. On a desktop the left button is the first
// finger, and the right button, while the left is held, a second one.
namespace engine::input {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCancelled };

struct Touch {
  /// The same from its first frame to its last.
  int id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
  /// Since the frame before.
  Vec2 delta;

  bool Began() const { return phase == TouchPhase::kBegan; }
  /// Ended or cancelled: this is its last frame on the list.
  bool Lifted() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled; }
};

/// The fingers on the screen that the game may heed, oldest first: all but those the interface has withheld. A touch
/// never begins and ends in the same frame.
const std::vector<Touch>& Touches();
/// Every finger on the screen, withheld ones too: what the interface itself follows.
const std::vector<Touch>& AllTouches();
/// Keeps a finger from the game until it lifts, as a phone does while something covers the game. One that the game has
/// not seen yet never appears in `Touches()`; one it has seen reads as cancelled in this frame, and is gone once the
/// game has run a frame that saw it so.
void Withhold(int id);
bool IsWithheld(int id);

/// Where the oldest of `Touches()` is; with none, the oldest withheld finger, the mouse, or where the last finger was.
Vec2 PointerPosition();
/// The oldest finger went down in this frame; is down; lifted in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Where the mouse is while no finger is down; none on a touch screen.
std::optional<Vec2> HoverPosition();

/// Notches turned in this frame, positive away from the player (zoom in). 0 when a scroll view has used them.
float Wheel();
void ConsumeWheel();

/// Keys go by name: "A" to "Z", "0" to "9", "Space", "Return", "Backspace", "Tab", "Escape", "Left", "Right", "Up",
/// "Down", "Left Shift"... While a text field is being typed in, they all read as up.
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);
bool KeyReleased(std::string_view key);
bool AnyKeyPressed();
/// The back key (Esc) went down in this frame.
bool BackPressed();

enum class DirectionKeys { kNone, kWasd, kArrows, kBoth };
inline std::vector<std::string_view> EnumNames(DirectionKeys) { return {"none", "wasd", "arrows", "both"}; }
/// Where the held keys point: each of x and y is -1, 0 or 1.
Vec2 KeyDirection(DirectionKeys keys);

/// Keeps this frame's keys from whatever asks after this, to the frame's end, as while something covers the game. The
/// interface has had them by then. A key held now, but for those `spared`, stays withheld from everyone until it is
/// released, its release included, as a finger held when a card comes is: the game may not go on as if it were held.
void WithholdKeys(const std::vector<std::string>& spared = {});

/// What was typed in this frame, as UTF-8, with '\b' for Backspace, '\n' for Return and '\x1b' for Esc.
const std::string& TypedText();
/// While on, keys go to `TypedText` alone.
void SetTyping(bool typing);

}  // namespace engine::input
