#pragma once

#include "core/scene_service.h"
#include "engine/audio/sound.h"

namespace engine {
class AudioSource;
}

namespace controls {

/// Plays a sandbox's short clips, and keeps a burst of hits from piling up. `Current` is the loaded scene's set's.
class SandboxSounds : public core::SceneService<SandboxSounds> {
 public:
  static void Describe(engine::Class<SandboxSounds>& c);
  void OnWake() override;
  void OnFrame() override;

  /// Dropped when it comes too soon after the last.
  void PlayBodyHit(const engine::Sound& soundClip) { PlayAfterQuiet(soundClip, hitSoundDelay); }
  virtual void PlayFXSound(const engine::Sound& soundClip);
  void ButtonClickSound();
  void SpawnedSound();

  engine::Ref<engine::AudioSource> FX_AudioSource;
  engine::Ref<engine::AudioSource> Button_AudioSource;
  engine::Sound buttonClick;
  engine::Sound spawnedSound;
  float hitSoundDelay = 0.1F;

 protected:
  /// Plays only after more than `gap` seconds without another sound played this way.
  void PlayAfterQuiet(const engine::Sound& clip, float gap);

 private:
  float deltaHit = 0;
};

/// Both play through the current sandbox's sound player, and do nothing without one.
void PlayFXSound(const engine::Sound& clip);
void PlayBodyHit(const engine::Sound& clip);

}  // namespace controls
