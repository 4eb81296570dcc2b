#include <cmath>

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

}  // namespace
