#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip for its object. Disabling, deactivating or destroying it stops the clip; one-shots play on.
///
///   "AudioSource": {"clip": "loops/saw", "loop": true, "playOnWake": true}
class AudioSource : public Component {
 public:
  static void Describe(Class<AudioSource>& c);

  /// Starts `clip` from its beginning. Does nothing without a clip, or while disabled or inactive.
  void Play();
  void Stop();
  /// Judged by the frames that have passed and not by the device, so it is the same without one. A clip that stands
  /// still with the game is still playing.
  bool IsPlaying() const;
  /// Plays a sound on top of whatever plays, in this source's group and at its volume and pitch. Unlike the clip, it is
  /// heard even while the game stands still, since it answers the player.
  void PlayOneShot(const Sound& sound, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  Sound clip;
  bool loop = false;
  /// From 0 to 1. Changes to it, `pitch` and `mute` reach a playing clip within the frame.
  float volume = 1;
  /// 2 is an octave higher and twice as fast.
  float pitch = 1;
  /// Each start is off pitch by up to this share, so that repeats do not drone.
  float pitchSpread = 0;
  bool mute = false;
  SoundGroup group = SoundGroup::kEffects;
  /// Plays whenever it is enabled.
  bool playOnWake = false;

 private:
  int voice_ = 0;
  float detune_ = 1;
};

}  // namespace engine
