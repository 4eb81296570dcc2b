/*
 * Plays clips through two sources, one for effects and one for buttons and spawning. Each frame
 * adds to a timer that the hit sounds share; the free functions at the end reach the current
 * player for callers that hold no reference to it.
 */
#include "controls/sandbox_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {

void SandboxSounds::Describe(Class<SandboxSounds>& c) {
  c.Field("FX_AudioSource", &SandboxSounds::FX_AudioSource)
      .Field("Button_AudioSource", &SandboxSounds::Button_AudioSource)
      .Field("buttonClick", &SandboxSounds::buttonClick)
      .Field("spawnedSound", &SandboxSounds::spawnedSound)
      .Field("hitSoundDelay", &SandboxSounds::hitSoundDelay);
}

void SandboxSounds::OnWake() {
  // This override hides the base's method, so the base's own waking has to be called here.
  SceneService::OnWake();
  object().KeepAcrossScenes();
}

void SandboxSounds::OnFrame() { deltaHit += FrameTime(); }

void SandboxSounds::PlayFXSound(const Sound& soundClip) { FX_AudioSource->PlayOneShot(soundClip); }
void SandboxSounds::ButtonClickSound() { Button_AudioSource->PlayOneShot(buttonClick); }
void SandboxSounds::SpawnedSound() { Button_AudioSource->PlayOneShot(spawnedSound); }

void SandboxSounds::PlayAfterQuiet(const Sound& clip, float gap) {
  // With a gap of 0.1, a hit at 0.05 is dropped and one at 0.12 plays. A dropped hit leaves the
  // timer running, so a steady burst still sounds now and then.
  if (deltaHit <= gap) return;
  FX_AudioSource->PlayOneShot(clip);
  deltaHit = 0;
}

void PlayFXSound(const Sound& clip) {
  if (const auto sounds = SandboxSounds::Current()) sounds->PlayFXSound(clip);
}

void PlayBodyHit(const Sound& clip) {
  if (const auto sounds = SandboxSounds::Current()) sounds->PlayBodyHit(clip);
}

}  // namespace controls
