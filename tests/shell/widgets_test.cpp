/*
 * Exercises small interface and sound components in scenes built from inline JSON or prefabs, by
 * pressing, dragging and waiting as a player would. Results are read from sprites, scroll
 * positions, visible texts, the analytics journal and counts of sounds played. Those counts add up
 * over a test, so its steps depend on their order.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "gridsandbox/toast_message.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "shell/sound_player.h"
#include "shell/widgets/sound_manager.h"
#include "shell/widgets/tween_editor.h"
#include "support/adverts.h"
#include "support/game_test.h"
#include "support/grid_room.h"

namespace {

using namespace engine;
using testing::ElementsAre;

TEST(GlobalSoundPlayer, ThinsOutHitsAndEffectsSeparately) {
  TestGame game;
  const auto player = game.Spawn("shell/sound_player", {})->Get<SoundPlayer>();
  game.Wait(0.2F);
  // Each round asks three times for both kinds and at most one of each is heard. Four frames after
  // the first sound is too soon, eight is enough. Were the two kinds to share one gap, the hit,
  // asked for first, would shut out the effect.
  const std::pair<int, int> steps[] = {{0, 1}, {4, 1}, {4, 2}};  // frames waited, sounds of each kind by then
  for (const auto& [frames, played] : steps) {
    game.RunFrames(frames);
    for (int i = 0; i < 3; ++i) {
      player->PlayBodyHit(Sound::Named("hits/body"));
      player->PlayFXSound(Sound::Named("blasts/small"));
    }
    EXPECT_EQ(TimesPlayed("hits/body"), played);
    EXPECT_EQ(TimesPlayed("blasts/small"), played);
  }
}

TEST(GridButton, ActsClicksAndLogsAndLosesItsBadgeForGood) {
  TestGame game(kStart);
  // The tab is built inactive, so the search has to include inactive objects to find it.
  const auto build = [&] {
    return game
        .Build(R"({"extends": "ui/canvas", "params": {"order": 99}, "children": [
      {"extends": "ui/tab", "name": "Melee", "active": false, "children": [{"name": "badge"}], "components":
        {"UISelectedButtton": {"New": true, "iconNew": "badge", "normal": "ui/tab", "selected": "ui/tab_selected"}}}]})")
        ->GetInTree<UISelectedButtton>(Search::kAll);
  };
  const auto button = build();
  button->SetupButton([button] { button->SetSelected(); });
  // A second setup without a handler must neither undo the selection on a press nor double its
  // effects: one click sound and one journal entry are expected below.
  button->SetupButton(nullptr);
  button->object().SetActive(true);
  EXPECT_TRUE(button->iconNew->IsActiveSelf());

  game.Press("Melee");
  EXPECT_EQ(button->buttonImage()->sprite.Name(), "ui/tab_selected");
  EXPECT_FALSE(button->iconNew->IsActiveSelf());
  EXPECT_EQ(TimesPlayed("ui/click"), 1);
  EXPECT_THAT(adverts::Logged(game, "buttonClicked"), ElementsAre(R"({"buttonName":"Melee"})"));

  // This is a fresh button with the same name, set up while still inactive and never pressed. Its
  // badge is gone all the same, so the earlier press is remembered outside the first button.
  const auto boundBeforeWaking = build();
  boundBeforeWaking->SetupButton(nullptr);
  EXPECT_FALSE(boundBeforeWaking->iconNew->IsActiveSelf());
}

TEST(GridToast, LinesStandTogetherForHalfASecondEach) {
  TestGame game;
  const auto toast = game.Spawn("shell/toast", {})->Get<ToastMessage>();
  toast->Log("one");
  game.Wait(0.3F);
  toast->Log("two");
  EXPECT_THAT(game.Texts(), ElementsAre("one", "two"));
  // At 0.6 s in all, "one" has outlived its half second, while "two" is only 0.3 s old.
  game.Wait(0.3F);
  EXPECT_THAT(game.Texts(), ElementsAre("two"));
}

TEST(ShellWidgets, AToggleSwitchesItsGroupAndItsPicture) {
  TestGame game;
  // The group begins with a null entry, which the toggle must pass over and still reach "member"
  // after it.
  game.Build(R"({"extends": "ui/canvas", "children": [{"name": "member", "active": false},
    {"extends": "ui/button", "name": "Toggle", "params": {"onClick": [{"call": "OnButtonToogleClick"}]}, "components":
      {"ButtonToogle": {"m_Sprite": ".", "SpriteOn": "ui/switch_on", "SpriteOff": "ui/switch_off",
                        "gameObjects": [null, "member"]}}}]})");
  for (const bool on : {true, false}) {
    game.Press("Toggle");
    EXPECT_EQ(FindObject("member") != nullptr, on);
    EXPECT_EQ(FindObject("Toggle")->Get<ui::Image>()->sprite.Name(), on ? "ui/switch_on" : "ui/switch_off");
  }
}

TEST(ShellWidgets, TheNewItemIsOfferedUntilItWasTried) {
  TestGame game;
  // The button's target "../.." climbs past the panel to the object that holds PopupNewItem.
  constexpr const char* kOffer =
      R"({"components": {"PopupNewItem": {"Panel": "panel", "itemNew": "props/cone", "PosSpawn": "spot"}},
    "children": [{"name": "spot", "position": [2, 3]}, {"extends": "ui/canvas", "name": "panel", "children": [
      {"extends": "ui/button", "name": "Try", "params": {"onClick": [{"target": "../..", "call": "OnClickTry"}]}}]}]})";
  game.Build(kOffer);
  game.Press("Try");
  // The tried item is the newest root of the scene and stands at "spot", whose x is 2.
  EXPECT_NEAR(SceneRoots().back()->Position().x, 2, 0.01);
  // The same popup is built again, and with its item already tried it must leave no control to
  // press.
  game.Build(kOffer);
  game.RunFrames(1);
  EXPECT_TRUE(game.Controls().empty());
}

TEST(ShellWidgets, MotionsLoopAsTheyAreSetUp) {
  TestGame game;
  const auto growing = game.Build(R"({"components": {"TweenSizeEditor": {"ValueTween": [2, 2]}}})");
  const auto turning = game.Build(R"({"components": {"UiMotion":
      {"typeMotion": "Rotate", "Value": [40, 0], "IsLoop": true, "Loop": 2, "loopType": "incremental"}}})");
  game.Wait(2.5F);
  growing->Get<TweenSizeEditor>()->StopTween();
  game.Wait(1);
  // The size gains 1 per second from 1, so 2.5 s make 3.5, and the second after StopTween adds
  // nothing.
  EXPECT_NEAR(growing->LocalScale().x, 3.5, 0.05);
  // Two incremental loops of 40 degrees add up to 80, where loops that start over would end at 40.
  EXPECT_NEAR(turning->Angle(), 80, 0.01);
}

TEST(ShellWidgets, ANestedScrollViewHandsDragsAcrossItsAxisToItsParent) {
  TestGame game;
  game.Build(R"({"extends": "ui/canvas", "children": [{"extends": "ui/scroll_column", "name": "outer",
    "components": {"SetParentScrollRect": {}, "ScrollView": {"inertia": false}}, "children": [{"name": "content", "children": [
      {"name": "inner", "children": [{"name": "strip", "components": {"Frame": {"anchor": "left", "size": [2000, 400]}}}],
       "components": {"Frame": {"size": [500, 900]},
                      "ScrollRectNested": {"content": "strip", "vertical": false, "inertia": false}}}]}]}]})");
  // The touch rests for one frame before it glides, and two frames follow its release. Inertia is
  // off in both views, so neither coasts on into the next reading.
  const auto drag = [&](Vec2 by) {
    game.Down(0, {640, 360});
    game.RunFrames(1);
    game.Glide(0, Vec2{640, 360} + by, 0.2F);
    game.Up(0);
    game.RunFrames(2);
  };
  const auto scrolled = [](const char* name) { return FindObject(name)->Get<ui::ScrollView>()->NormalizedPosition(); };
  // Mostly sideways, the drag belongs to the inner strip; its 10 units of height must not move the
  // outer column from 1, its starting position. The second drag is the reverse.
  drag({-100, 10});
  const float inner = scrolled("inner").x;
  EXPECT_GT(inner, 0.05F);
  EXPECT_FLOAT_EQ(scrolled("outer").y, 1);
  drag({-10, 100});
  EXPECT_FLOAT_EQ(scrolled("inner").x, inner);
  EXPECT_LT(scrolled("outer").y, 0.8F);
}

TEST(ShellWidgets, TheUpgradeCentresPagesTurnByADragOnAList) {
  GridRoom room;
  room.Press("Upgrades");
  const auto pages = FindObject("Pages")->Get<ui::ScrollView>();
  room.Down(0, {640, 300});
  room.RunFrames(1);
  room.Glide(0, {340, 310}, 0.2F);
  // The position is read with the finger still down, so the pages must follow the drag itself and
  // not a snap on release.
  EXPECT_GT(pages->NormalizedPosition().x, 0.1F);
}

TEST(ShellWidgets, TheFirstSoundManagerThrottlesCreaturesAndSoundsButtons) {
  TestGame game;
  constexpr const char* kManager =
      R"({"components": {"AudioSource": {}, "SoundManager": {"sources": ".", "playSound": "ui/pop"}}})";
  game.Build(kManager);
  // A second manager does not survive its building, so the first stays the one in charge.
  EXPECT_FALSE(game.Build(kManager)->Get<SoundManager>());
  const auto animal = game.Build(R"({"components": {"AnimalSoundController": {"attack": "creatures/bite"}}})")
                          ->Get<AnimalSoundController>();
  // The attack at 0.6 s is heard, the one 0.3 s later is not, and another 0.3 s on it is heard
  // again. The refused attack therefore does not start the wait anew.
  const std::pair<float, int> steps[] = {{0.6F, 1}, {0.3F, 1}, {0.3F, 2}};
  for (const auto& [seconds, played] : steps) {
    game.Wait(seconds);
    animal->PlatAttack();
    EXPECT_EQ(TimesPlayed("creatures/bite"), played);
  }

  game.Build(R"({"extends": "ui/canvas", "children":
      [{"extends": "ui/button", "name": "Go", "components": {"KeyButtonPlay": {"sound_type": "play"}}}]})");
  // The button names only the type "play"; the clip comes from the manager's playSound.
  game.Press("Go");
  EXPECT_EQ(TimesPlayed("ui/pop"), 1);
}

}  // namespace
