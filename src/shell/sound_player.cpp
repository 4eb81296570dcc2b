/*
 * Plays clips as one-shots through two audio sources, one for effects and items and one for button
 * clicks. Hits and effects each have to pass a clock that OnFrame moves before they reach
 * PlayItemSound; the other sounds go straight out.
 */
#include "shell/sound_player.h"

#include "controls/settings_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"

using namespace engine;

void SoundPlayer::Describe(Class<SoundPlayer>& c) {
  c.Field("FX_AudioSource", &SoundPlayer::FX_AudioSource)
      .Field("Button_AudioSource", &SoundPlayer::Button_AudioSource)
      .Field("buttonClick", &SoundPlayer::buttonClick)
      .Field("spawnSound", &SoundPlayer::spawnSound)
      .Field("unlockSound", &SoundPlayer::unlockSound)
      .Field("hitSoundDelay", &SoundPlayer::hitSoundDelay)
      .Operation("PlayFXSound", &SoundPlayer::PlayFXSound)
      .Operation("PlayUnlockSound", &SoundPlayer::PlayUnlockSound)
      .Operation("ButtonClickSound", &SoundPlayer::ButtonClickSound);
}

void SoundPlayer::OnStart() { controls::SettingsScreen::ApplySavedVolumes(); }

void SoundPlayer::OnFrame() {
  deltaHit += FrameTime();
  if (deltaEffect > 0) deltaEffect -= FrameTime();
}

void SoundPlayer::PlayBodyHit(const Sound& clip) {
  // A dropped hit leaves the clock alone, so steady hits still sound: at the default 0.1, one 0.06
  // seconds after the last is dropped and one at 0.12 plays.
  if (deltaHit <= hitSoundDelay) return;
  deltaHit = 0;
  PlayItemSound(clip);
}

void SoundPlayer::PlayFXSound(const Sound& clip) {
  // This clock counts down and starts at zero, so the first effect plays at once.
  if (deltaEffect > 0) return;
  deltaEffect = effectDuration;
  PlayItemSound(clip);
}

void SoundPlayer::PlayItemSound(const Sound& clip) { FX_AudioSource->PlayOneShot(clip); }
void SoundPlayer::ButtonClickSound() { Button_AudioSource->PlayOneShot(buttonClick); }
