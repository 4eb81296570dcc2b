/*
 * Drives buttons, lists, sliders, sticks, fields and other controls with simulated fingers, keys
 * and wheel turns, and checks what they report. The fixture runs one test game with one canvas:
 * Show puts a control on it, while Drag and Key feed input and then run frames so that the
 * controls have handled it before a check. Watched buttons write letters to a shared log, which
 * TakeLog empties between steps. Later tests use a Probe to see which input gets past the
 * interface, and lay modal canvases over the game to see what these withhold.
 */
#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stick.h"
#include "engine/ui/text_field.h"
#include "support/game_test.h"

namespace engine::ui {
namespace {

// Half of 1280 by 720, the screen size these tests count on; y grows upward.
constexpr Vec2 kCenter{640, 360};

class InterfaceControls : public testing::Test {
 protected:
  /// The kit's template of that name, in the middle of the screen.
  template <class T>
  Ref<T> Show(const std::string& name) {
    return InstantiateUnder(Template::Named("ui/" + name), canvas_)->Get<T>();
  }
  /// Writes down (d), up (u) and click (c) to `log_`.
  void Watch(Button& button) {
    button.onDown.Add(nullptr, [this] { log_ += 'd'; });
    button.onUp.Add(nullptr, [this] { log_ += 'u'; });
    button.onClick.Add(nullptr, [this] { log_ += 'c'; });
  }
  std::string TakeLog() { return std::exchange(log_, {}); }
  // The press gets a frame of its own before the finger moves, and the glide takes time rather
  // than jumping, which gives a list the speed for a fling. The last frame lets the release take
  // effect before the caller checks.
  void Drag(Vec2 from, Vec2 to) {
    game_.Down(0, from);
    game_.RunFrames(1);
    game_.Glide(0, to, 0.2F);
    game_.Up(0);
    game_.RunFrames(1);
  }
  void Key(std::string_view key, bool down) {
    input::FeedKey(key, down);
    game_.RunFrames(1);
  }

  // Declared before `game_` and so destroyed after it: the callbacks from Watch hold `this` and
  // write here, even if one runs while the game is torn down.
  std::string log_;
  TestGame game_;
  // Built through `game_`, so it must stay declared below it.
  Ref<Object> canvas_ = game_.Build(R"({"extends": "ui/canvas"})");
};

TEST_F(InterfaceControls, AButtonClicksOnlyWhenLiftedOverItAndAlwaysComesUp) {
  const Ref<Button> button = Show<Button>("button");
  Watch(*button);
  game_.Press("Button");
  EXPECT_EQ(TakeLog(), "duc");
  // Lifted in the corner, away from the button, so it comes up without a click.
  Drag(kCenter, {10, 10});
  EXPECT_EQ(TakeLog(), "du");

  button->interactable = false;
  game_.Tap(kCenter);
  EXPECT_EQ(TakeLog(), "");
  button->interactable = true;

  game_.Down(0, kCenter);
  game_.RunFrames(1);
  // No frame runs before the check, so switching the button off must itself send the up; the later
  // lift then adds nothing.
  button->object().SetActive(false);
  EXPECT_EQ(TakeLog(), "du");
  game_.Up(0);
  game_.RunFrames(1);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(InterfaceControls, ADialogShieldsButtonsFromFingersAndKeysUntilItCloses) {
  const Ref<Button> button = Show<Button>("button");
  button->key = "Q";
  Watch(*button);
  game_.Build(R"({"extends": "ui/dialog", "params": {"title": "<color=red>Sure</color>?"}})");
  EXPECT_TRUE(game_.Shows("Sure?"));
  EXPECT_THROW(game_.Press("Button"), std::runtime_error);
  Key("Q", true);
  Key("Q", false);
  EXPECT_EQ(TakeLog(), "");

  game_.Press("Close");
  EXPECT_FALSE(game_.Shows("Sure?"));
  Key("Q", true);
  EXPECT_TRUE(button->IsPressed());
  Key("Q", false);
  EXPECT_EQ(TakeLog(), "duc");
}

TEST_F(InterfaceControls, AListScrollsByDragFlingAndWheelWithoutClickingItsCells) {
  const Ref<ScrollView> view = Show<ScrollView>("scroll_row");
  const Ref<Object> content = &view->content->object();
  for (int i = 0; i < 300; ++i) {
    const Ref<Object> cell = InstantiateUnder(Template::Named("ui/cell"), content);
    cell->name = std::to_string(i);
    Watch(*cell->Get<Button>());
  }
  const Vec2 third = ScreenPointOf(*content->Child("2"));
  // One pixel is 1.5 canvas units (1920 across 1280), so 200 pixels to the left move the content
  // by about -300, and the 30 upward are dropped. The cell under the finger goes down and up, but
  // the drag costs it the click.
  Drag(third, third + Vec2{-200, 30});
  EXPECT_EQ(TakeLog(), "du");
  const Vec2 released = content->LocalPosition();
  EXPECT_NEAR(released.x, -300, 60);
  EXPECT_EQ(released.y, 0);
  // With no finger down the list runs on by more than 100 units and must then come to rest.
  game_.Wait(3);
  EXPECT_LT(content->LocalPosition().x, released.x - 100);
  EXPECT_TRUE(view->velocity.IsZero());

  input::FeedMouseMove(kCenter);
  input::FeedWheel(100);
  game_.RunFrames(1);
  EXPECT_EQ(view->NormalizedPosition().x, 0);
  EXPECT_EQ(input::Wheel(), 0);

  EXPECT_EQ(game_.Controls().size(), 300U);
  game_.Press("299");
  EXPECT_EQ(TakeLog(), "duc");
  // The index counts up while cells are destroyed, which relies on Destroy leaving Children() as
  // it is until a frame runs. Two cells leave nothing to scroll, so the content goes back to its
  // start.
  for (int i = 2; i < 300; ++i) content->Children()[i]->Destroy();
  game_.RunFrames(1);
  EXPECT_EQ(content->LocalPosition(), Vec2());
}

TEST_F(InterfaceControls, ASliderFollowsTheFingerAndReportsOnlyChanges) {
  const Ref<Slider> slider = Show<Slider>("slider");
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.Add(nullptr, [&](float value) { values.push_back(value); });
  game_.Tap(kCenter);
  // The tap in the middle of 0 to 10 has already set 5, so this changes nothing and must not add a
  // second report.
  slider->SetValue(5);
  EXPECT_EQ(values, std::vector<float>{5});
  // Ends far from the slider: it keeps following the finger, and the value stops at `maxValue`.
  Drag(kCenter, {1270, 10});
  EXPECT_EQ(slider->value, 10);
  EXPECT_EQ(slider->fill->fillAmount, 1);
}

TEST_F(InterfaceControls, AStickAnswersToAFingerAndToKeys) {
  const Ref<Stick> stick = Show<Stick>("stick");
  game_.Down(1, kCenter);
  // However far the finger goes, the direction keeps a length of 1.
  game_.Glide(1, kCenter + Vec2{0, -300}, 0.1F);
  EXPECT_LT(Distance(stick->Direction(), kDown), 0.001F);
  game_.Up(1);
  game_.RunFrames(1);
  EXPECT_EQ(stick->Direction(), Vec2());

  Key("W", true);
  Key("D", true);
  // Up and right would add to (1, 1), of length 1.41; the stick must give the unit vector, about
  // (0.71, 0.71).
  EXPECT_LT(Distance(stick->Direction(), Vec2::FromAngle(45)), 0.001F);
  // Both keys are still down, so a direction of zero shows that switching off lets go of them.
  stick->object().SetActive(false);
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->Direction(), Vec2());
}

TEST_F(InterfaceControls, ADropdownAndAToggleChangeOnClicks) {
  const Ref<Dropdown> dropdown = Show<Dropdown>("dropdown");
  dropdown->options = {"Wood", "Steel"};
  game_.Press("Dropdown");
  // A tap outside the open list closes it without a choice.
  game_.Tap({10, 10});
  EXPECT_FALSE(game_.Shows("Steel"));
  game_.Press("Dropdown");
  game_.Press("Steel");
  EXPECT_EQ(dropdown->value, 1);
  EXPECT_EQ(game_.Texts(), std::vector<std::string>{"Steel"});

  const Ref<Toggle> toggle = Show<Toggle>("toggle");
  game_.Press("Toggle");
  EXPECT_TRUE(toggle->isOn && toggle->whenOn->IsActive() && !toggle->whenOff->IsActive());
}

TEST_F(InterfaceControls, ANumberFieldTakesOnlyANumberAndKeepsTheKeysToItself) {
  const Ref<NumberField> field = Show<NumberField>("number_field");
  field->SetNumber(100);
  EXPECT_EQ(field->text, "100");
  game_.Press("NumberField");
  // The typing replaces "100". The é, the second point and the later minus are refused, which
  // leaves "-12.57"; Backspace, handled after the text in the same frame, takes off the 7.
  input::FeedText("-1é2.5.-7");
  Key("Backspace", true);
  Key("Return", true);
  EXPECT_EQ(field->Number(), -12.5F);
  EXPECT_FALSE(field->IsEditing());

  game_.Press("NumberField");
  // A minus alone is allowed while typing but is no number yet. Escape brings back the text from
  // before the edit and must not count as a press of back as well.
  input::FeedText("-");
  game_.RunFrames(1);
  EXPECT_FALSE(field->Number());
  Key("Escape", true);
  EXPECT_EQ(field->text, "-12.5");
  EXPECT_FALSE(input::BackPressed());
}

TEST_F(InterfaceControls, TheColorPickerKeepsItsHueThroughBlack) {
  const Ref<ColorPicker> picker = Show<ColorPicker>("color_picker");
  // The middle of the strip is the hue half way round, cyan. Black has no hue of its own, so the
  // drag back to the brightest corner gives cyan only if the picker remembers it.
  game_.Tap(picker->strip->ScreenPoint());
  const Vec2 square = ScreenPointOf(picker->square->object());
  Drag(square, {0, 0});
  EXPECT_EQ(picker->color, (Color{0, 0, 0, 1}));
  Drag(square, {1280, 720});
  EXPECT_NEAR(picker->color.r, 0, 0.01F);
  EXPECT_NEAR(picker->color.g, 1, 0.01F);
  EXPECT_NEAR(picker->color.b, 1, 0.01F);
}

/// Counts what it hears, and takes drags that go up or down.
class Probe : public Component, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown() override { heard += 'w'; }
  void OnRelease(const Pointer& /*pointer*/) override { heard += 'r'; }
  bool WantsDrag(const Pointer& pointer) const override { return !pointer.IsSideways(); }
  void OnDragEnd(const Pointer& /*pointer*/) override { heard += 'd'; }

  std::string heard;
};

TEST_F(InterfaceControls, ACellTakesTheDragsItWantsAndLeavesTheRestToItsList) {
  Classes().Add<Probe>();
  const Ref<ScrollView> view = Show<ScrollView>("scroll_row");
  const Ref<Object> cell = InstantiateUnder(Template::Named("ui/cell"), &view->content->object());
  // Wide enough to overflow the view, since a list whose content fits has nothing to scroll.
  cell->Get<Frame>()->size.x = 3000;
  const Ref<Probe> probe = cell->Add<Probe>();
  // Mostly upward, so WantsDrag accepts it: the probe hears the drag end and the list stays put.
  Drag(kCenter, kCenter + Vec2{-50, 200});
  EXPECT_EQ(probe->heard, "rd");
  EXPECT_EQ(view->NormalizedPosition().x, 0);
  // Mostly sideways, so the probe declines: it hears a release but no drag end, and the list
  // scrolls.
  Drag(kCenter, kCenter + Vec2{-200, 50});
  EXPECT_EQ(probe->heard, "rdr");
  EXPECT_GT(view->NormalizedPosition().x, 0);
}

TEST_F(InterfaceControls, WorldCollidersHearOfPressesThatMissTheInterface) {
  Classes().Add<Probe>();
  const Ref<Probe> probe = game_.Build(R"({"components": {"BoxCollider": {"size": [2, 2]}}})")->Add<Probe>();
  game_.Tap({10, 10});
  game_.Tap(kCenter);
  EXPECT_EQ(probe->heard, "wr");
  // The panel now lies over the collider, so the same tap must add nothing to "wr".
  Show<Image>("panel");
  game_.Tap(kCenter);
  EXPECT_EQ(probe->heard, "wr");
}

TEST_F(InterfaceControls, ACoverKeepsEachFingerFromTheGameFromItsPressToItsRelease) {
  Classes().Add<Probe>();
  const Ref<Probe> probe = game_.Build(R"({"components": {"BoxCollider": {"size": [2, 2]}}})")->Add<Probe>();
  const auto gameSees = [](int finger) { return std::ranges::count(input::Touches(), finger, &input::Touch::id) > 0; };
  game_.Down(0, {10, 10});
  game_.RunFrames(1);
  ASSERT_TRUE(gameSees(0));

  // Modal and with an image over the whole canvas, it comes while finger 0 is down. That touch has
  // to end for the game as cancelled, not just vanish.
  const Ref<Object> cover = game_.Build(R"({"components": {"Canvas": {"order": 9, "modal": true}, "Image": {}}})");
  const Ref<Button> button = InstantiateUnder(Template::Named("ui/button"), cover)->Get<Button>();
  Watch(*button);
  game_.RunFrames(1);
  ASSERT_EQ(input::Touches().size(), 1U);
  EXPECT_EQ(input::Touches()[0].phase, input::TouchPhase::kCancelled) << "a finger held when the cover came";
  game_.Down(1, kCenter);
  game_.RunFrames(1);
  EXPECT_FALSE(gameSees(1)) << "a finger that came down on the cover";
  ASSERT_TRUE(gameSees(0)) << "the end of the held one waits for the game, which stands still";
  EXPECT_EQ(input::Touches()[0].phase, input::TouchPhase::kCancelled);
  // AllTouches still holds both fingers, whereas Touches leaves out the one that belongs to the
  // cover.
  EXPECT_EQ(input::AllTouches().size(), 2U);
  game_.Up(1);
  game_.Up(0);
  game_.RunFrames(2);
  EXPECT_EQ(TakeLog(), "duc") << "what covers the game still has its buttons";

  // Pressed on the cover, which then goes: the finger stays withheld until it is lifted, so the
  // collider beneath hears nothing of it.
  game_.Down(0, kCenter);
  game_.RunFrames(1);
  cover->Destroy();
  game_.Move(0, {20, 20});
  game_.RunFrames(2);
  EXPECT_FALSE(gameSees(0)) << "nor does the game get the finger once the cover has gone";
  game_.Up(0);
  game_.RunFrames(1);
  EXPECT_EQ(probe->heard, "");

  game_.Tap(kCenter);
  EXPECT_EQ(probe->heard, "wr");
  game_.Down(0, kCenter);
  game_.RunFrames(1);
  EXPECT_TRUE(input::PointerPressed());
}

TEST_F(InterfaceControls, AKeyHeldWhenACoverComesIsLetGoOfAndItsReleaseBeneathPressesNothing) {
  const Ref<Button> beneath = Show<Button>("button");
  beneath->key = "Space";
  Watch(*beneath);
  Key("Space", true);
  EXPECT_EQ(TakeLog(), "d");
  Key("D", true);  // as it steers a stick
  ASSERT_TRUE(input::KeyHeld("D"));

  // Comes while Space and D are both down. The button beneath must come up without a click, or the
  // cover's arrival would set it off.
  const Ref<Object> cover = game_.Build(R"({"components": {"Canvas": {"order": 9, "modal": true}, "Image": {}}})");
  const Ref<Button> own = InstantiateUnder(Template::Named("ui/button"), cover)->Get<Button>();
  own->key = "Return";
  // Both buttons write to the same log, so it is emptied between steps to tell them apart.
  Watch(*own);
  game_.RunFrames(1);
  EXPECT_EQ(TakeLog(), "u") << "let go of as the cover comes";
  Key("Space", false);
  EXPECT_EQ(TakeLog(), "") << "released beneath the cover";

  Key("Return", true);
  game_.RunFrames(1);
  Key("Return", false);
  EXPECT_EQ(TakeLog(), "duc") << "a key that works the cover's own button is its own";

  cover->Destroy();
  game_.RunFrames(1);
  EXPECT_FALSE(input::KeyHeld("D")) << "still held, but let go of as the cover came";
  Key("D", false);
  EXPECT_FALSE(input::KeyReleased("D")) << "its release is withheld too";
  // The release above ended the withholding, so D works as usual from here.
  Key("D", true);
  EXPECT_TRUE(input::KeyPressed("D") && input::KeyHeld("D")) << "a new press is heard";
  Key("Space", true);
  Key("Space", false);
  EXPECT_EQ(TakeLog(), "duc");
}

}  // namespace
}  // namespace engine::ui
