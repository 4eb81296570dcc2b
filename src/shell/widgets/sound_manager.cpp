/*
 * Plays interface and creature sounds through one shared manager, which the first instance to wake
 * becomes. Buttons, and creatures for their attacks and steps, reach it through the static
 * `manager` and stay silent when there is none; a creature's other clips use its own source.
 * OnFrame moves a clock for each throttled kind, and PlayAfter lets a clip through only when its
 * clock has passed the delay.
 */
#include "shell/widgets/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"

using engine::Class;
using engine::Sound;

void SoundManager::Describe(Class<SoundManager>& c) {
  c.Field("delayPickup", &SoundManager::delayPickup)
      .Field("clickDelay", &SoundManager::clickDelay)
      .Field("hitDelay", &SoundManager::hitDelay)
      .Field("walkDelay", &SoundManager::walkDelay)
      .Field("sources", &SoundManager::sources)
      .Field("keyButton", &SoundManager::keyButton)
      .Field("playSound", &SoundManager::playSound)
      .Field("dropCharacter", &SoundManager::dropCharacter)
      .Field("pickup", &SoundManager::pickup)
      .Operation("PlayHit", &SoundManager::PlayHit)
      .Operation("PlayWalk", &SoundManager::PlayWalk)
      .Operation("KeyButtonClick", &SoundManager::KeyButtonClick)
      .Operation("PickUp", &SoundManager::PickUp)
      .Operation("PlaySound", &SoundManager::PlaySound)
      .Operation("PlayPlaySound", &SoundManager::PlayPlaySound)
      .Operation("DropCharacter", &SoundManager::DropCharacter);
}

void SoundManager::OnWake() {
  // Later instances remove themselves, so the clocks and the audio source are shared by all
  // callers.
  if (manager) return Remove();
  manager = this;
}

void SoundManager::OnFrame() {
  for (float* clock : {&deltaPickup, &deltaHit, &deltaWalk}) *clock += engine::FrameTime();
  // Buttons are pressed while the game stands still too, on its pause screen.
  deltaClick += engine::kFrameSeconds;
}

void SoundManager::PlaySound(const Sound& clip) { sources->PlayOneShot(clip); }

void SoundManager::PlayAfter(float delay, float& clock, const Sound& clip) {
  // A refused clip does not reset the clock. With a delay of 0.5, hits 0.2 seconds apart are
  // dropped at 0.2 and 0.4 and heard at 0.6.
  if (clock <= delay) return;
  clock = 0;
  PlaySound(clip);
}

void KeyButtonPlay::Describe(Class<KeyButtonPlay>& c) {
  c.Field("sound_type", &KeyButtonPlay::sound_type).Operation("UnlockClicked", &KeyButtonPlay::UnlockClicked);
}

// Listens for its whole life, so that a press whose action closes the button's screen still sounds.
void KeyButtonPlay::OnWake() { Get<engine::ui::Button>()->onClick.Add(this, &KeyButtonPlay::Click); }

void KeyButtonPlay::Click() {
  if (const auto sounds = SoundManager::manager) {
    // The play sound has no throttle, while plain clicks that follow within `clickDelay` are
    // dropped.
    sound_type == MySound::play ? sounds->PlayPlaySound() : sounds->KeyButtonClick();
  }
}

void KeyButtonPlay::UnlockClicked() { engine::LogInfo("unlock request"); }

void AnimalSoundController::Describe(Class<AnimalSoundController>& c) {
  using Self = AnimalSoundController;
  c.Field("attack", &Self::attack)
      .Field("drop", &Self::drop)
      .Field("walk", &Self::walk)
      .Field("dead", &Self::dead)
      .Field("sources", &Self::sources)
      .Operation("PlayClip", &Self::PlayClip)
      .Operation("PlayDrop", &Self::PlayDrop)
      .Operation("PlayDead", &Self::PlayDead)
      .Operation("PlatAttack", &Self::PlatAttack)
      .Operation("PlayWalk", &Self::PlayWalk);
}

void AnimalSoundController::PlayClip(const Sound& clip) { sources->PlayOneShot(clip); }

// The hit clock is common to all creatures: when two attack in the same frame, at most the first
// is heard.
void AnimalSoundController::PlatAttack() {
  if (const auto sounds = SoundManager::manager) sounds->PlayHit(attack);
}

void AnimalSoundController::PlayWalk() {
  if (const auto sounds = SoundManager::manager) sounds->PlayWalk(walk);
}
