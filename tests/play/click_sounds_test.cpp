#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/settings_screen.h"
#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/spawn_item_controller.h"
#include "support/game_test.h"

using namespace engine;

namespace {

constexpr float kButtonsDecibels = -26;
constexpr const char* kClick = "ui/click";

/// Presses a control once the clicks before have ended, and expects to hear one click, in the buttons group and at
/// the level that the Buttons slider sets.
void ExpectOneClick(TestGame& game, const std::string& control) {
  SCOPED_TRACE(control);
  game.Wait(1);
  ASSERT_EQ(std::ranges::count(PlayingSounds(), kClick, &PlayingSound::name), 0);
  const size_t before = PlayedSounds().size();
  game.Press(control);
  const std::vector<PlayedSound> started(PlayedSounds().begin() + static_cast<std::ptrdiff_t>(before),
                                         PlayedSounds().end());
  ASSERT_EQ(std::ranges::count(started, kClick, &PlayedSound::name), 1);
  const auto click = std::ranges::find(started, kClick, &PlayedSound::name);
  EXPECT_NEAR(click->gain, std::pow(10.0F, kButtonsDecibels / 20), 1e-4F);
  std::vector<PlayingSound> voices;
  std::ranges::copy_if(PlayingSounds(), std::back_inserter(voices),
                       [](const PlayingSound& sound) { return sound.name == kClick; });
  ASSERT_EQ(voices.size(), 1U);
  EXPECT_EQ(voices.front().group, SoundGroup::kButtons);
}

TEST(ClickSounds, EachPressClicksOnceInTheButtonsGroup) {
  TestGame game;
  prefs::SetFloat(controls::SettingsScreen::AUDIO_BUTTON, kButtonsDecibels);
  game.Load(kStart);  // whose sound player brings the stored levels to the mixer
  prefs::SetInt("tutorial", 1);
  game.Load(kPlovik);
  ExpectOneClick(game, "More");
  ExpectOneClick(game, "Tab Materials");

  game.Load(kGridRoom);  // the first visit, whose tutorial steps press the cells beneath them
  game.RunFrames(2);
  ExpectOneClick(game, "Step1");
  ASSERT_TRUE(SpawnItemController::Instance()->currentSelected) << "the step pressed no cell";
  prefs::SetInt("HAS_SHOW_TUTORIAL", 1);
  prefs::SetInt("NewCharacter", 1);
  game.Load(kGridRoom);
  game.RunFrames(2);
  ExpectOneClick(game, "Dummy");
}

TEST(ClickSounds, TheShellsAndTheCarModesButtonsClickOnEveryScreen) {
  struct Case {
    std::optional<TestScene> scene;  // none: a launch, up to its first screen
    std::vector<std::string> reach;  // pressed first, each in its own frames
    std::string button;
  };
  const Case cases[] = {
      // The pause screen, where game time stands still.
      {kCarCourse, {"Pause"}, "Resume"},
      {kCarCourse, {"Pause"}, "Restart"},
      {kCarCourse, {"Pause"}, "Quit"},
      // Closes whose action closes the screen of the button.
      {kCarMenu, {"Motorcycle"}, "Close"},
      {kCarMenu, {"Motorcycle"}, "Buy"},
      {kGridRoom, {}, "Close"},  // of the new character
      {kStart, {"Settings"}, "Close"},
      {kStart, {"Rate"}, "Close"},
      {kStart, {"Shop"}, "Close"},
      {std::nullopt, {"CloseAd"}, "Close"},  // of the daily reward
      // The grid room's own cells.
      {kGridRoom, {"Close"}, "Watch for Disco Dummy"},
      {kGridRoom, {"Close", "Upgrades"}, "Buy Acid Gun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TestGame game{harness::GameOptions{}};
    prefs::SetInt("HAS_SHOW_TUTORIAL", 1);
    if (c.scene) game.Load(*c.scene);
    game.Wait(2.2F);
    for (const std::string& control : c.reach) {
      game.Press(control);
      game.Wait(1);
    }
    const size_t before = PlayedSounds().size();
    game.Press(c.button);
    EXPECT_EQ(std::count_if(PlayedSounds().begin() + static_cast<std::ptrdiff_t>(before), PlayedSounds().end(),
                            [](const PlayedSound& sound) { return sound.name == kClick; }),
              1);
  }
}

}  // namespace
