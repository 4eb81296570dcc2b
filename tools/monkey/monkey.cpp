/*
 * Plays the game by chance, as a restless player would, and has an inspector look it over after
 * each move. `Play` repeats `Move`, which draws one kind of move by weight and runs it through the
 * harness's fingers or the engine's input feed. The choices come from one seeded dice, so the
 * order and number of draws are part of what makes a run repeatable: an added draw changes
 * everything after it. Counts of earlier choices steer the monkey towards what it has tried least.
 * `ComeBack` reloads the home scene when the monkey has strayed or stayed too long.
 */
#include "monkey/monkey.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "harness/progress.h"

using namespace engine;

namespace monkey {
namespace {

// Seconds that the monkey may spend in other scenes before it is brought back.
constexpr double kLongestAway = 10;
/// A room fills up, and a full one is slow and takes no more characters.
constexpr double kLongestVisit = 300;
/// Controls that clear the room are pressed seldom, so that things have time to happen in it.
constexpr std::string_view kExits[] = {"Home", "Reload", "Reset", "Menu", "Bin"};
constexpr float kExitAppeal = 0.02F;

constexpr const char* kKeys[] = {"W", "A", "S", "D", "Left", "Right", "Up", "Down",   "Space", "Q",
                                 "E", "R", "F", "1", "2",    "3",     "4",  "Return", "Escape"};
// Texts that number fields may stumble over: signs and points alone, values far too large, a
// letter beyond ASCII and a tab.
constexpr const char* kTypings[] = {"0",  "1",    "-1",           "3",    "0.001", "-", ".",
                                    "-.", "1999", "999999999999", "1e38", "ä\t"};
// The first size is listed twice, so it comes up in 2 of 6 draws.
constexpr Vec2 kWindowSizes[] = {{1280, 720}, {1280, 720}, {960, 540}, {1024, 768}, {1680, 720}, {720, 1000}};

// True when a touch there would land in the world, not on a control or off the screen.
bool IsInReach(Vec2 pixel) { return Rect{{}, ScreenSize()}.Contains(pixel) && !ui::IsOverInterface(pixel); }

}  // namespace

Monkey::Monkey(harness::Game& game, MonkeyOptions options)
    : game_(game), options_(std::move(options)), dice_(options_.seed), inspector_(game) {
  // Must come before the load below, since saved progress counts from the next scene load, and the
  // launch scene has the upgrade data that saving needs.
  if (options_.ownsEverything) harness::SaveFullProgress();
  // The start screen is played from the launch on, with its prompts and advertisements.
  if (ActiveSceneIndex() != options_.scene) ComeBack();
}

void Monkey::Play(float seconds) {
  // The time is looked at between moves, so the last move runs to its end and may go past
  // `seconds`.
  for (const double end = UnscaledNow() + seconds; UnscaledNow() < end;) Move();
  // One more load at the end, so that even a short run is checked for objects that outlive their
  // scene.
  ComeBack();
  inspector_.Check();
}

void Monkey::Move() {
  struct Kind {
    const char* name;
    float weight;
    void (Monkey::*make)();
  };
  // Weights are relative and sum to 119.3, so "spawn" comes up in about 30 of 100 open draws and
  // "resize" in about one of 400.
  static constexpr Kind kKinds[] = {{"press", 20, &Monkey::PressAny},
                                    {"spawn", 36, &Monkey::SpawnAndUse},
                                    {"explore", 10, &Monkey::Explore},
                                    {"tap", 10, &Monkey::TapSomething},
                                    {"double tap", 4, &Monkey::DoubleTap},
                                    {"throw", 10, &Monkey::Throw},
                                    {"swipe", 5, &Monkey::Swipe},
                                    {"two fingers", 5, &Monkey::UseTwoFingers},
                                    {"drum", 3, &Monkey::Drum},
                                    {"erase", 3, &Monkey::Erase},
                                    {"keys", 6, &Monkey::HoldKeys},
                                    {"wheel", 1, &Monkey::TurnWheel},
                                    {"focus", 1, &Monkey::LoseFocus},
                                    {"resize", 0.3F, &Monkey::Resize},
                                    {"draw", 1, &Monkey::Draw},
                                    {"watch", 4, &Monkey::Watch}};

  // Behind a dialog or in a menu, there is little to do but press.
  const bool covered = ui::IsOverInterface(ScreenSize() / 2);
  // When something covers the middle of the screen, 70% of moves are presses outright and the rest
  // are drawn as usual, so presses make up about 75%.
  const Kind kind = covered && dice_.Chance(0.7F) ? kKinds[0] : dice_.OneOf(kKinds, &Kind::weight);
  Say(kind.name);
  (this->*kind.make)();
  inspector_.Check();

  // The time at home is renewed after each move that ends there, so the first limit below measures
  // an unbroken absence, while the second runs from the last load wherever the monkey is.
  if (ActiveSceneIndex() == options_.scene) lastAtHome_ = UnscaledNow();
  if (UnscaledNow() - lastAtHome_ > kLongestAway || UnscaledNow() - lastLoad_ > kLongestVisit) ComeBack();
}

void Monkey::ComeBack() {
  Say("load");
  inspector_.CheckLoad(options_.scene);
  lastAtHome_ = lastLoad_ = UnscaledNow();
}

void Monkey::Say(const std::string& text) const {
  if (options_.onMove) options_.onMove(text);
}

// --- Choosing ---

float Monkey::Appeal(const std::string& name) {
  // Falls with the square of the times chosen: 1 at first, 1/4 after one choice, 1/9 after two. An
  // exit starts at 0.02, so a fresh control is 50 times as likely as a fresh exit.
  const auto times = static_cast<float>(1 + timesChosen_[name]);
  return (std::ranges::count(kExits, name) > 0 ? kExitAppeal : 1) / (times * times);
}

Vec2 Monkey::AnyPixel() { return dice_.In({{}, ScreenSize()}); }

Vec2 Monkey::BodyPixel() {
  const auto bodies = FindAll<RigidBody>();
  // Bodies may lie off screen or behind the interface, hence the tries. After ten misses any pixel
  // will do, even one over a control.
  for (int tries = 0; tries < 10 && !bodies.empty(); ++tries) {
    const Vec2 pixel = game_.Screen(dice_.OneOf(bodies)->CenterOfMass());
    if (IsInReach(pixel)) return pixel;
  }
  return AnyPixel();
}

Vec2 Monkey::SpawnPixel(const Ware& ware) {
  const std::optional<Rect> room = RoomInside();
  // Drawn once, before the tries, so that all of them aim at the same side.
  const Vec2 side = dice_.OneOf(ware.sides);
  Vec2 pixel;
  for (int tries = 0; tries < 10; ++tries) {
    pixel = dice_.Chance(0.5F) ? AnyPixel() : dice_.Near(BodyPixel(), ScreenSize().y / 5);
    if (room && !side.IsZero()) {
      // A point 0.85 units in from the chosen side. In a room 10 wide, centred on 0, the right
      // side gives 5 - 0.85 = 4.15. The next line keeps the random coordinate along the wall and
      // replaces just the one across it.
      const Vec2 edge = game_.Screen(room->Center() + side * (room->Size() / 2 - Vec2{0.85F, 0.85F}));
      pixel = side.x != 0 ? Vec2{edge.x, pixel.y} : Vec2{pixel.x, edge.y};
    }
    // Stops at a spot free of solid colliders. If none of the ten tries finds one, the last pixel
    // is used as it is.
    if (IsInReach(pixel) && !OverlapPoint(ScreenToWorld(pixel), QueryFilter::Solid())) break;
  }
  return pixel;
}

// --- Controls ---

bool Monkey::TryPress(const std::string& name) {
  for (const ui::Pressable& control : ui::Pressables()) {
    if (control.object->name != name) continue;
    // Several controls can share a name; one that cannot be brought into view is passed over for
    // the next.
    if (const std::optional<Vec2> pixel = ui::Reveal(*control.object)) {
      Say("  " + name);
      game_.Tap(*pixel);
      return true;
    }
  }
  return false;
}

void Monkey::PressOneOf(const std::vector<ui::Pressable>& controls) {
  // Waiting instead lets game time pass, without which `Play` would not come to its end.
  if (controls.empty()) return Watch();
  Object& control = *dice_.OneOf(controls, [this](const auto& each) { return Appeal(each.object->name); }).object;
  // Counted before the control is revealed, so one that cannot be reached loses appeal as well and
  // is not drawn over and over.
  ++timesChosen_[control.name];
  Say("  " + control.name);
  if (const std::optional<Vec2> pixel = ui::Reveal(control)) Work(control, *pixel);
}

void Monkey::PressAny() { PressOneOf(ui::Pressables()); }

/// Follows where a control leads, and then tries the tool that this may have picked.
void Monkey::Explore() {
  std::vector<ui::Pressable> choice = ui::Pressables();
  // Leaves out what lies in scroll views, for the first step only; later steps take whatever has
  // newly appeared, scrolled or not.
  std::erase_if(
      choice, [](const ui::Pressable& each) { return static_cast<bool>(each.object->GetInParents<ui::ScrollView>()); });
  do {
    const std::vector<ui::Pressable> before = ui::Pressables();
    PressOneOf(choice);
    choice = ui::Pressables();
    // Keeps the controls that were not there before the press, so the next press goes deeper into
    // what has just opened. The loop ends when nothing new has appeared.
    std::erase_if(
        choice, [&](const auto& each) { return std::ranges::count(before, each.object, &ui::Pressable::object) > 0; });
  } while (!choice.empty() && dice_.Chance(0.85F));
  do {
    dice_.Chance(0.6F) ? Throw() : TapSomething();
  } while (dice_.Chance(0.6F));
}

void Monkey::Work(Object& control, Vec2 pixel) {
  const bool takesText = static_cast<bool>(control.Get<ui::TextField>());
  // Text fields are always tapped, buttons mostly. Everything else, such as a slider or a
  // joystick, is held and dragged, and so is a button now and then.
  if (takesText || (control.Get<ui::Button>() && dice_.Chance(0.85F))) {
    game_.Tap(pixel);
    if (takesText) Type();
  } else {
    game_.Down(0, pixel);
    game_.Wait(dice_.Between(0.05F, 1));
    game_.Glide(0, dice_.Near(pixel, ScreenSize().y / 4), 0.2F);
    game_.Wait(dice_.Between(0, 1));
    Lift(0);
  }
  game_.Wait(dice_.Between(0, 0.3F));
}

void Monkey::Type() {
  const std::string text = dice_.OneOf(kTypings);
  Say("  types " + text);
  input::FeedText(text);
  game_.RunFrames(1);
  // Down and up are fed without a frame between them, so both arrive in the same frame.
  input::FeedKey("Return", true);
  input::FeedKey("Return", false);
  game_.RunFrames(2);
}

void Monkey::HoldKeys() {
  // The two draws are independent and may give the same key twice.
  const std::string keys[] = {dice_.OneOf(kKeys), dice_.OneOf(kKeys)};
  Say("  " + keys[0] + " and " + keys[1]);
  // Both keys go down before either comes up, so they overlap.
  for (const bool down : {true, false}) {
    for (const std::string& key : keys) {
      input::FeedKey(key, down);
      game_.Wait(dice_.Between(0.02F, down ? 1 : 0.2F));
    }
  }
}

// --- Items ---

void Monkey::SpawnAndUse() {
  const std::vector<Ware> wares = Catalogue();
  if (wares.empty()) return HoldKeys();
  // Time locks are not saved.
  if (options_.ownsEverything && UpgradeDataManager::Exists()) UpgradeDataManager::Instance()->ListItemReward.clear();

  // The first tab holds the characters, and most items need one to act on.
  const bool wantsCharacter = dice_.Chance(0.2F);
  // With a character wanted, the other tabs weigh 0. The "item " prefix keeps these counts apart
  // from those of controls with the same name.
  const Ware ware = dice_.OneOf(wares, [&](const Ware& each) {
    return wantsCharacter && each.tab != wares.front().tab ? 0 : Appeal("item " + each.cell);
  });
  TryPress("Done");
  // The cell is tried first, as its tab may be open already; otherwise the tab is pressed and the
  // cell tried again.
  if (!TryPress(ware.cell) && !(TryPress(ware.tab) && TryPress(ware.cell))) return PressAny();

  // Remembered before the tap, so that what the tap makes can be told apart by its higher id.
  const int newestId = SceneRoots().back()->Id();
  game_.Wait(0.3F);  // Sooner, it would make a double tap.
  game_.Tap(SpawnPixel(ware));
  const auto item = std::ranges::find_if(SceneRoots(), [newestId](const Object* root) {
    return root->Id() > newestId && root->GetInTree<Collider>(Search::kAll);
  });
  // A tap that made nothing does not count as a choice, so the item keeps its appeal.
  if (item == SceneRoots().end()) return;
  ++timesChosen_["item " + ware.cell];
  Say("  made " + ware.cell);
  // Held as a `Ref`, because the object may be destroyed during the taps that follow; `Use` tests
  // it before each access.
  const Ref<Object> made = *item;
  while (dice_.Chance(0.25F)) {
    game_.Wait(0.3F);
    game_.Tap(SpawnPixel(ware));
  }
  Use(made);
}

void Monkey::Use(Ref<Object> item) {
  // Worked out anew for each touch, since the item moves. Once it is gone or has no bodies, some
  // other body stands in.
  const auto pixel = [&] {
    const auto bodies = item ? item->GetAllInTree<RigidBody>() : std::vector<Ref<RigidBody>>();
    return bodies.empty() ? BodyPixel() : game_.Screen(dice_.OneOf(bodies)->CenterOfMass());
  };
  game_.Wait(dice_.Between(0.3F, 1));
  if (dice_.Chance(0.5F)) {
    Swing(pixel());
    Lift(0);
  }
  if (dice_.Chance(0.3F)) return;
  game_.Tap(pixel());
  if (dice_.Chance(0.5F)) game_.Tap(pixel());
  // That may have opened the item's own controls.
  if (dice_.Chance(0.6F)) TryPress("Activate");
  while (dice_.Chance(0.5F)) PressAny();

  // Things break when they, or what they work on, go in the middle of it.
  if (dice_.Chance(0.7F)) return;
  TryPress("Done");
  if (!TryPress("Erase")) {
    TryPress("Delete");
    return;
  }
  game_.Wait(dice_.Between(0.3F, 1.5F));
  game_.Tap(dice_.Chance(0.5F) ? pixel() : BodyPixel());
  TryPress("Erase");
}

void Monkey::Erase() {
  // The grid room has a bin instead, on which things are dropped.
  if (!TryPress("Erase")) {
    // Looked up even when inactive, and before the drag begins. Without a bin the body is just
    // swung about and let go.
    const auto bin = FindObject("Bin", Search::kAll);
    Swing(BodyPixel());
    if (bin) game_.Glide(0, ui::ScreenPointOf(*bin), 0.3F);
    return Lift(0);
  }
  do {
    game_.Wait(0.3F);
    game_.Tap(BodyPixel());
  } while (dice_.Chance(0.6F));
  if (dice_.Chance(0.8F)) TryPress("Erase");
}

// --- Fingers ---

void Monkey::Lift(int finger) {
  game_.Up(finger);
  // A touch takes effect with the next frame, so the release is played out before the caller goes
  // on.
  game_.RunFrames(2);
}

void Monkey::Swing(Vec2 pixel) {
  // Finger 0 is still down when this returns, so that callers can drag on, add a second finger or
  // take the focus away. They have to end the touch themselves.
  game_.Down(0, pixel);
  game_.Wait(dice_.Between(0.05F, 0.4F));
  do {
    const Vec2 target = dice_.Chance(0.6F) ? BodyPixel() : AnyPixel();
    game_.Glide(0, target, dice_.Between(0.02F, 0.5F));
  } while (dice_.Chance(0.6F));
}

void Monkey::TapSomething() {
  game_.Tap(dice_.Chance(0.6F) ? BodyPixel() : AnyPixel());
  game_.Wait(dice_.Between(0, 0.4F));
}

void Monkey::DoubleTap() {
  // Picked once, so that both taps hit the same spot even if the body moves in between.
  const Vec2 pixel = BodyPixel();
  game_.Tap(pixel);
  game_.Tap(pixel);
}

void Monkey::Throw() {
  Swing(BodyPixel());
  // A mouse keeps its hold beyond the window's edge.
  if (dice_.Chance(0.2F)) game_.Glide(0, dice_.In({-ScreenSize(), ScreenSize() * 2}), dice_.Between(0.02F, 1));
  Lift(0);
}

void Monkey::Swipe() {
  game_.Down(0, AnyPixel());
  game_.Wait(dice_.Between(0.02F, 1.2F));
  game_.Glide(0, AnyPixel(), dice_.Between(0.05F, 0.6F));
  Lift(0);
}

void Monkey::UseTwoFingers() {
  Swing(dice_.Chance(0.7F) ? BodyPixel() : AnyPixel());
  const std::vector<harness::Control> controls = game_.Controls();
  if (!controls.empty() && dice_.Chance(0.4F)) {
    const auto control = dice_.OneOf(controls, [this](const auto& each) { return Appeal(each.name); });
    Say("  " + control.name);
    // The control is worked while finger 0 still holds on in the world.
    game_.Down(1, control.pixel);
    game_.RunFrames(2);
  } else {
    game_.Down(1, BodyPixel());
    const Vec2 target = AnyPixel();
    game_.Glide(1, target, dice_.Between(0.05F, 0.8F));
  }
  // Either finger may go first; `1 - first` is the other one.
  const int first = dice_.Chance(0.5F) ? 0 : 1;
  Lift(first);
  game_.Wait(dice_.Between(0, 0.5F));
  Lift(1 - first);
}

/// Both fingers at once, faster than anything on screen can answer.
void Monkey::Drum() {
  const std::vector<harness::Control> controls = game_.Controls();
  const auto appeal = [this](const auto& each) { return Appeal(each.name); };
  do {
    for (const int finger : {0, 1}) {
      game_.Down(finger, controls.empty() || dice_.Chance(0.4F) ? BodyPixel() : dice_.OneOf(controls, appeal).pixel);
      // Down and up without a frame between them, and for both fingers before the frames below
      // run.
      game_.Up(finger);
    }
    game_.RunFrames(2);
  } while (dice_.Chance(0.7F));
}

// --- The window ---

void Monkey::TurnWheel() {
  input::FeedMouseMove(AnyPixel());
  input::FeedWheel(dice_.Between(-10, 8));
  game_.Wait(0.2F);
}

void Monkey::LoseFocus() {
  Swing(BodyPixel());
  // The pause and the loss of focus come while finger 0 is still dragging, and no lift follows
  // here.
  SetAppPaused(true);
  input::FeedFocusLost();
  SetAppPaused(false);
  game_.Wait(0.2F);
}

void Monkey::Resize() {
  // Without a window the size stays as it is and the move comes down to a single frame.
  if (options_.usesWindow) SetScreenSize(dice_.OneOf(kWindowSizes));
  Draw();
}

void Monkey::Draw() {
  game_.RunFrames(1);
  if (options_.usesWindow) CaptureFrame();
}

void Monkey::Watch() { game_.Wait(dice_.Between(0.5F, 4)); }

}  // namespace monkey
