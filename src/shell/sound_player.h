#pragma once

#include "core/singleton.h"
#include "engine/audio/sound.h"

namespace engine {
class AudioSource;
}

/// Plays the sounds of the grid room and the start screen, and keeps bursts of hits and effects from piling up.
class SoundPlayer : public Singleton<SoundPlayer> {
 public:
  static void Describe(engine::Class<SoundPlayer>& c);
  void OnStart() override;
  void OnFrame() override;

  /// Each is dropped when it comes too soon after the last of its kind.
  void PlayBodyHit(const engine::Sound& clip);
  void PlayFXSound(const engine::Sound& clip);

  void PlayItemSound(const engine::Sound& clip);
  void PlaySoundSpawn() { PlayItemSound(spawnSound); }
  void PlayUnlockSound() { PlayItemSound(unlockSound); }
  void ButtonClickSound();

  engine::Ref<engine::AudioSource> FX_AudioSource;
  engine::Ref<engine::AudioSource> Button_AudioSource;
  engine::Sound buttonClick;
  engine::Sound spawnSound;
  engine::Sound unlockSound;
  float hitSoundDelay = 0.1F;

 private:
  static constexpr float effectDuration = 0.1F;

  float deltaHit = 0;
  float deltaEffect = 0;
};
