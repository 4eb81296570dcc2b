#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "sounds/synthesizer.h"
#include "support/game_test.h"

namespace {

using namespace engine;

TEST(Audio, TheMixerScalesEachGroupByItsOwnDecibels) {
  TestGame game;
  const auto gain = [](SoundGroup group) {
    PlaySound(Sound::Named("ui/click"), 0.5F, group);
    return PlayedSounds().back().gain;
  };
  SetMixerParameter("fxVolume", -20);
  EXPECT_NEAR(gain(SoundGroup::kEffects), 0.05, 1e-5);
  EXPECT_EQ(gain(SoundGroup::kButtons), 0.5);
  SetMixerParameter("volume", -80);
  EXPECT_EQ(gain(SoundGroup::kButtons), 0);
}

TEST(Audio, ASourcePlaysForItsClipsLengthOrLoopsUntilSwitchedOff) {
  TestGame game;
  const auto once =
      game.Build(R"({"components": {"AudioSource": {"clip": "loops/saw", "pitch": 2, "playOnWake": true}}})");
  const auto looped = game.Build(R"({"components": {"AudioSource": {"clip": "loops/saw", "loop": true}}})");
  EXPECT_FALSE(looped->Get<AudioSource>()->IsPlaying());
  looped->Get<AudioSource>()->Play();
  const float seconds = Sound::Named("loops/saw").Seconds();
  game.Wait(seconds * 0.45F);
  EXPECT_TRUE(once->Get<AudioSource>()->IsPlaying());
  game.Wait(seconds * 0.1F);
  EXPECT_FALSE(once->Get<AudioSource>()->IsPlaying());
  game.Wait(seconds);
  EXPECT_TRUE(looped->Get<AudioSource>()->IsPlaying());
  looped->SetActive(false);
  EXPECT_FALSE(looped->Get<AudioSource>()->IsPlaying());
}

/// Sets an environment variable for its lifetime.
class Environment {
 public:
  Environment(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~Environment() { unsetenv(name_); }

 private:
  const char* name_;
};

TEST(Audio, WithoutADeviceTheGameGoesOnInSilence) {
  TestGame game;
  const Environment driver("SDL_AUDIODRIVER", "none-such");
  const AudioDevice device("sounds");
  PlaySound(Sound::Named("ui/click"));
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(game.Warnings().size(), 1U);
  EXPECT_EQ(TimesPlayed("ui/click"), 1);
}

TEST(Audio, ASoundReachesTheDeviceOnceAtItsVolume) {
  TestGame game;
  const TemporaryFolder folder;
  const std::filesystem::path recording = folder.Path() / "heard.raw";
  constexpr size_t kLength = 2000;
  std::filesystem::create_directory(folder.Path() / "blasts");
  std::ofstream(folder.Path() / "blasts/big.wav") << sounds::EncodeWav(std::vector<float>(kLength, 0.2F));
  {
    const Environment driver("SDL_AUDIODRIVER", "disk");
    const Environment file("SDL_DISKAUDIOFILE", recording);
    const AudioDevice device(folder.Path());
    ASSERT_TRUE(device.IsOpen());
    PlaySound(Sound::Named("blasts/big"), 0.5F);
    const auto enough = std::filesystem::file_size(recording) + 6 * kLength * sizeof(float);
    while (std::filesystem::file_size(recording) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  size_t heard = 0;
  std::ifstream stream(recording, std::ios::binary);
  for (float sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    if (std::abs(sample - 0.1F) < 0.002F) ++heard;
  }
  EXPECT_GT(heard, 0U);
  EXPECT_LE(heard, kLength);
}

}  // namespace
