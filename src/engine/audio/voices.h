#pragma once

#include "engine/audio/mixer.h"

// Between the audio classes only. A voice is one playing of a sound, known by a number that is never 0, from its start
// to its end, with or without a device.
namespace engine::voices {

struct Settings {
  float volume = 1;
  float pitch = 1;
  SoundGroup group = SoundGroup::kEffects;
};

/// How a sound is started: a one-shot that answers the player is heard even while the game stands still, while a
/// source's own clip, looped or not, belongs to the scene and waits for it.
enum class Use { kOneShot, kClip, kLoop };

/// Notes the sound as played, and makes it heard when there is a device.
int Start(const Sound& sound, Use use, const Settings& settings);
/// Each does nothing for a voice that has ended, or for 0.
void Adjust(int voice, const Settings& settings);
void Stop(int voice);
bool IsPlaying(int voice);
/// The voice's volume times all that the mixer applies to it.
float Gain(const Settings& settings);

// The device's side. Each does nothing without a device, or for a voice that it does not play.
namespace device {
void Play(int voice, const Sound& sound, bool loop, const Settings& settings);
void Adjust(int voice, const Settings& settings);
void Stop(int voice);
/// Holds the voice where it is, or lets it go on from there.
void Hold(int voice, bool held);
void RefreshGains();
}  // namespace device

}  // namespace engine::voices
