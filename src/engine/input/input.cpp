#include "engine/input/input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/input/feed.h"
#include "engine/per_run.h"

namespace engine::input {
namespace {

constexpr int kLeftFinger = 0;
constexpr int kRightFinger = 1;

struct TouchEvent {
  int id;
  TouchPhase phase;
  Vec2 pixel;
};

struct KeyEvent {
  std::string key;
  bool down;
};

using KeySet = std::set<std::string, std::less<>>;

/// What has been reported and not yet taken into a frame.
struct Pending {
  std::vector<TouchEvent> touchEvents;
  std::set<int> fingersDown;
  std::vector<KeyEvent> keyEvents;
  KeySet keysDown;
  std::string text;
  float wheel = 0;
  std::optional<Vec2> mouse;
};

struct State {
  std::vector<Touch> touches;
  /// `touches` less the withheld ones, after the ends that the game has yet to hear of.
  std::vector<Touch> gameTouches;
  /// How many of `gameTouches`, at the front, are such ends.
  size_t unheard = 0;
  std::set<int> withheld;
  /// Whether the game ran in the frame before, or stood still beneath a cover.
  bool gameRan = true;
  Vec2 pointer;
  std::optional<Vec2> hover;
  float wheel = 0;
  KeySet held;
  KeySet pressed;
  KeySet released;
  /// Held when something covered the game: no one hears them until they are released.
  KeySet keysWithheld;
  std::string text;
  bool typing = false;
  /// Lasts to the frame's end, so that the Esc which leaves a text field, or that falls on what covers the game, is
  /// not also the back key.
  bool keysMuted = false;
};

Pending& Fed() { return PerRun<Pending>(); }
State& Current() { return PerRun<State>(); }

void Lift(int id, TouchPhase phase) {
  if (Fed().fingersDown.erase(id) > 0) Fed().touchEvents.push_back({id, phase, {}});
}

void PutDown(int id, Vec2 pixel) {
  if (Fed().fingersDown.insert(id).second) Fed().touchEvents.push_back({id, TouchPhase::kBegan, pixel});
}

/// False when the event has to wait, because its finger has begun or lifted in this frame.
bool Apply(const TouchEvent& event, std::vector<Touch>& touches) {
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  if (touch == touches.end()) {
    touches.push_back({event.id, TouchPhase::kBegan, event.pixel, {}});
  } else if (touch->Began() || touch->Lifted()) {
    return false;
  } else if (event.phase != TouchPhase::kMoved) {
    touch->phase = event.phase;
  } else if (event.pixel != touch->position) {
    touch->phase = TouchPhase::kMoved;
    touch->delta += event.pixel - touch->position;
    touch->position = event.pixel;
  }
  return true;
}

/// Where the game's oldest finger is, or failing that the interface's, or the mouse.
void PlacePointer(State& state, const Pending& fed) {
  const std::vector<Touch>& fingers = state.gameTouches.empty() ? state.touches : state.gameTouches;
  state.pointer = fingers.empty() ? fed.mouse.value_or(state.pointer) : fingers.front().position;
}

void SeparateWithheld(State& state, const Pending& fed) {
  state.gameTouches.clear();
  for (const Touch& touch : state.touches) {
    if (!state.withheld.contains(touch.id)) state.gameTouches.push_back(touch);
  }
  PlacePointer(state, fed);
}

/// The game's fingers that ended in a frame in which it stood still: it has yet to hear of that.
std::vector<Touch> UnheardEnds(const State& state) {
  std::vector<Touch> ends;
  if (state.gameRan) return ends;
  for (Touch touch : state.gameTouches) {
    if (!touch.Lifted()) continue;
    touch.delta = {};
    ends.push_back(touch);
  }
  return ends;
}

void AdvanceTouches(State& state, Pending& fed, bool gameStandsStill) {
  const std::vector<Touch> unheard = UnheardEnds(state);
  state.gameRan = !gameStandsStill;
  // In the frame in which the game hears of an end, a new finger of that id waits for the next, as ids do not repeat.
  const auto waits = [&](const TouchEvent& event) {
    return !gameStandsStill && std::ranges::count(unheard, event.id, &Touch::id) > 0;
  };
  std::erase_if(state.touches, [&](const Touch& touch) {
    if (touch.Lifted()) state.withheld.erase(touch.id);
    return touch.Lifted();
  });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::kStationary;
    touch.delta = {};
  }
  for (const TouchEvent& event : std::exchange(fed.touchEvents, {})) {
    if (waits(event) || !Apply(event, state.touches)) fed.touchEvents.push_back(event);
  }
  state.hover = state.touches.empty() ? fed.mouse : std::nullopt;
  SeparateWithheld(state, fed);
  // They come first, as the oldest, until a frame in which the game runs.
  state.gameTouches.insert(state.gameTouches.begin(), unheard.begin(), unheard.end());
  state.unheard = unheard.size();
  PlacePointer(state, fed);
}

void AdvanceKeys(State& state, Pending& fed) {
  state.pressed.clear();
  state.released.clear();
  // A withheld key is heard again from its next press on: its release, in the frame before, was its last withheld.
  std::erase_if(state.keysWithheld, [&](const std::string& key) { return !state.held.contains(key); });
  for (const KeyEvent& event : std::exchange(fed.keyEvents, {})) {
    if (state.pressed.contains(event.key) || state.released.contains(event.key)) {
      fed.keyEvents.push_back(event);
    } else if (event.down) {
      state.pressed.insert(event.key);
      state.held.insert(event.key);
    } else {
      state.released.insert(event.key);
      state.held.erase(event.key);
    }
  }
  state.keysMuted = state.typing;
}

bool Heard(std::string_view key) { return !Current().keysMuted && !Current().keysWithheld.contains(key); }

Vec2 Direction(std::string_view left, std::string_view right, std::string_view down, std::string_view up) {
  const auto axis = [](std::string_view less, std::string_view more) {
    return int{KeyHeld(more)} - int{KeyHeld(less)};
  };
  return {axis(left, right), axis(down, up)};
}

}  // namespace

void FeedTouchDown(int id, Vec2 pixel) {
  Fed().mouse.reset();
  PutDown(id, pixel);
}

void FeedTouchMove(int id, Vec2 pixel) {
  if (Fed().fingersDown.contains(id)) Fed().touchEvents.push_back({id, TouchPhase::kMoved, pixel});
}

void FeedTouchUp(int id) { Lift(id, TouchPhase::kEnded); }
void FeedTouchCancel(int id) { Lift(id, TouchPhase::kCancelled); }

void FeedMouseButton(MouseButton button, bool down, Vec2 pixel) {
  const int finger = button == MouseButton::kLeft ? kLeftFinger : kRightFinger;
  if (!down) {
    if (Fed().mouse != pixel) FeedMouseMove(pixel);
    FeedTouchUp(finger);
    return;
  }
  Fed().mouse = pixel;
  if (finger == kLeftFinger || Fed().fingersDown.contains(kLeftFinger)) PutDown(finger, pixel);
}

void FeedMouseMove(Vec2 pixel) {
  Fed().mouse = pixel;
  FeedTouchMove(Fed().fingersDown.contains(kRightFinger) ? kRightFinger : kLeftFinger, pixel);
}

void FeedWheel(float notches) { Fed().wheel += notches; }

void FeedKey(std::string_view key, bool down) {
  Pending& fed = Fed();
  const std::string name(key);
  if (down && key == "Backspace") fed.text += '\b';
  if (down && key == "Return") fed.text += '\n';
  if (down && key == "Escape") fed.text += '\x1b';
  const bool changed = down ? fed.keysDown.insert(name).second : fed.keysDown.erase(name) > 0;
  if (changed) fed.keyEvents.push_back({name, down});
}

void FeedText(std::string_view text) { Fed().text += text; }

void FeedFocusLost() {
  for (const int id : std::set(Fed().fingersDown)) FeedTouchCancel(id);
  for (const std::string& key : KeySet(Fed().keysDown)) FeedKey(key, false);
  Fed().mouse.reset();
}

void BeginFrame(bool gameStandsStill) {
  State& state = Current();
  Pending& fed = Fed();
  AdvanceTouches(state, fed, gameStandsStill);
  AdvanceKeys(state, fed);
  state.wheel = std::exchange(fed.wheel, 0);
  state.text = std::exchange(fed.text, {});
}

const std::vector<Touch>& Touches() { return Current().gameTouches; }
const std::vector<Touch>& AllTouches() { return Current().touches; }

void Withhold(int id) {
  State& state = Current();
  const auto touch = std::ranges::find(state.touches, id, &Touch::id);
  if (touch == state.touches.end() || !state.withheld.insert(id).second) return;
  const auto live = state.gameTouches.begin() + static_cast<std::ptrdiff_t>(state.unheard);
  const auto seen = std::ranges::find(live, state.gameTouches.end(), id, &Touch::id);
  if (seen == state.gameTouches.end()) return;
  if (seen->Began()) {
    state.gameTouches.erase(seen);
  } else {
    seen->phase = TouchPhase::kCancelled;
  }
  PlacePointer(state, Fed());
}

bool IsWithheld(int id) { return Current().withheld.contains(id); }

Vec2 PointerPosition() { return Current().pointer; }
bool PointerPressed() { return !Touches().empty() && Touches().front().Began(); }
bool PointerHeld() { return !Touches().empty() && !Touches().front().Lifted(); }
bool PointerReleased() { return !Touches().empty() && Touches().front().Lifted(); }
std::optional<Vec2> HoverPosition() { return Current().hover; }

float Wheel() { return Current().wheel; }
void ConsumeWheel() { Current().wheel = 0; }

bool KeyPressed(std::string_view key) { return Heard(key) && Current().pressed.contains(key); }
bool KeyHeld(std::string_view key) { return Heard(key) && Current().held.contains(key); }
bool KeyReleased(std::string_view key) { return Heard(key) && Current().released.contains(key); }
bool AnyKeyPressed() { return std::ranges::any_of(Current().pressed, Heard); }
bool BackPressed() { return KeyPressed("Escape"); }

Vec2 KeyDirection(DirectionKeys keys) {
  Vec2 sum;
  if (keys == DirectionKeys::kWasd || keys == DirectionKeys::kBoth) sum += Direction("A", "D", "S", "W");
  if (keys == DirectionKeys::kArrows || keys == DirectionKeys::kBoth) sum += Direction("Left", "Right", "Down", "Up");
  return {std::clamp(sum.x, -1.0F, 1.0F), std::clamp(sum.y, -1.0F, 1.0F)};
}

void WithholdKeys(const std::vector<std::string>& spared) {
  State& state = Current();
  state.keysMuted = true;
  for (const std::string& key : state.held) {
    if (std::ranges::find(spared, key) == spared.end()) state.keysWithheld.insert(key);
  }
}

const std::string& TypedText() { return Current().text; }
void SetTyping(bool typing) { Current().typing = typing; }

}  // namespace engine::input
