/*
 * Turns a component's fields into voice settings and keeps at most one clip voice, whose id is
 * `voice_`, or 0 for none. `Play` stops the old voice first, and `OnLateFrame` sends the current
 * fields to a playing one. One-shots keep no id, so `Stop` and later field changes do not reach
 * them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voices.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// Stays above zero because the device divides a clip's length by its pitch.
constexpr float kLowestPitch = 0.1F;
constexpr float kHighestPitch = 4;

voices::Settings SettingsOf(const AudioSource& source, float detune, float volumeScale = 1) {
  return {.volume = source.mute ? 0 : source.volume * volumeScale,
          .pitch = std::clamp(source.pitch * detune, kLowestPitch, kHighestPitch),
          .group = source.group};
}

// A spread of 0.1 gives a factor between 0.9 and 1.1.
float DrawDetune(float spread) { return spread == 0 ? 1 : 1 + RandomFloat(-spread, spread); }

}  // namespace

void AudioSource::Describe(Class<AudioSource>& c) {
  c.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("pitchSpread", &AudioSource::pitchSpread)
      .Field("mute", &AudioSource::mute)
      .Field("group", &AudioSource::group)
      .Field("playOnWake", &AudioSource::playOnWake)
      .Readout("isPlaying", &AudioSource::IsPlaying)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsEnabled() || !object().IsActive()) return;
  // Kept for `OnLateFrame`, as drawing anew there would make the pitch waver every frame.
  detune_ = DrawDetune(pitchSpread);
  voice_ = voices::Start(clip, loop ? voices::Use::kLoop : voices::Use::kClip, SettingsOf(*this, detune_));
}

void AudioSource::Stop() { voices::Stop(std::exchange(voice_, 0)); }

bool AudioSource::IsPlaying() const { return voices::IsPlaying(voice_); }

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  if (sound) voices::Start(sound, voices::Use::kOneShot, SettingsOf(*this, DrawDetune(pitchSpread), volumeScale));
}

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnLateFrame() {
  if (IsPlaying()) voices::Adjust(voice_, SettingsOf(*this, detune_));
}

}  // namespace engine
