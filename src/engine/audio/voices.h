#pragma once

#include "engine/audio/mixer.h"

// Between the audio classes only. A voice is one playing of a sound, known by a number, or 0 when it is not heard.
namespace engine::voices {

struct Settings {
  float volume = 1;
  float pitch = 1;
  SoundGroup group = SoundGroup::kEffects;
};

/// Notes the sound as played, and makes it heard when there is a device.
int Start(const Sound& sound, bool loop, const Settings& settings);
/// The voice's volume times all that the mixer applies to it.
float Gain(const Settings& settings);

// The device's side. Each does nothing without a device, or for a voice that has ended.
int Output(const Sound& sound, bool loop, const Settings& settings);
void Adjust(int voice, const Settings& settings);
void Stop(int voice);
void RefreshGains();

}  // namespace engine::voices
