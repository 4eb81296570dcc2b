#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"

namespace engine {

/// Which of the mixer's parameters apply to a sound besides "volume": none, "fxVolume" or "buttonVolume".
enum class SoundGroup { kMaster, kEffects, kButtons };
inline std::vector<std::string_view> EnumNames(SoundGroup) { return {"master", "effects", "buttons"}; }

/// Plays a clip once, to its end. `volume` runs from 0 to 1. An empty sound plays nothing.
void PlaySound(const Sound& sound, float volume = 1, SoundGroup group = SoundGroup::kEffects);

/// The parameters are "volume", "fxVolume" and "buttonVolume", in decibels: 0 at first, silent from -80 down.
/// They also change what is already playing. Another name is logged as an error.
void SetMixerParameter(std::string_view name, float decibels);
float MixerParameter(std::string_view name);

struct PlayedSound {
  std::string name;
  /// Its own volume times the mixer's, when it started; 0 is silent.
  float gain = 1;
  bool loop = false;
};
/// The sounds started most recently in this run, oldest first, with or without a device.
const std::deque<PlayedSound>& PlayedSounds();
/// How often that sound was started in this run.
int TimesPlayed(std::string_view name);

struct PlayingSound {
  std::string name;
  SoundGroup group = SoundGroup::kEffects;
  bool loop = false;
  /// Seconds of the clip heard so far, at its pitch; a loop counts on past its length.
  float heard = 0;
  /// Waiting for the game to go on.
  bool held = false;
};
/// The sounds that play now, oldest first, with or without a device. Sounds stand still with the game: while its time
/// or its physics stepping is stopped, or something covers it (cover.h), those of the game hold where they are, and a
/// source that starts its clip meanwhile waits too. One-shots played meanwhile answer the player and are heard, and so
/// is everything in the buttons group, the interface's. While the application is paused, every sound holds.
std::vector<PlayingSound> PlayingSounds();

namespace detail {
/// The runtime calls it once a frame, after the late callbacks: one frame of every sound that is not held is heard,
/// and a one-shot that has been heard to its end ends.
void AdvanceSounds(bool gameStill);
/// For the application's pause.
void HoldEverySound(bool held);
}  // namespace detail

/// While one exists, sounds are heard; without it, or without a working device (a warning), the game runs the same in
/// silence. Only the windowed game makes one.
class AudioDevice {
 public:
  /// `soundFolder` holds the rendered clips: "sounds" in the build folder.
  explicit AudioDevice(std::filesystem::path soundFolder);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsOpen() const;
};

}  // namespace engine
