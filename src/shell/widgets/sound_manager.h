#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

/// A simple sound player with a throttle each for hits, steps, clicks and pick-ups.
class SoundManager : public engine::Component {
 public:
  /// The first to wake, for as long as it lives.
  static inline engine::Ref<SoundManager> manager;

  static void Describe(engine::Class<SoundManager>& c);
  void OnWake() override;
  void OnFrame() override;

  void PlayHit(const engine::Sound& clip) { PlayAfter(hitDelay, deltaHit, clip); }
  void PlayWalk(const engine::Sound& clip) { PlayAfter(walkDelay, deltaWalk, clip); }
  void KeyButtonClick() { PlayAfter(clickDelay, deltaClick, keyButton); }
  void PickUp() { PlayAfter(delayPickup, deltaPickup, pickup); }
  void PlaySound(const engine::Sound& clip);
  void PlayPlaySound() { PlaySound(playSound); }
  void DropCharacter() { PlaySound(dropCharacter); }

  float delayPickup = 0.1F;
  float clickDelay = 0.1F;
  float hitDelay = 0.5F;
  float walkDelay = 0.5F;
  engine::Ref<engine::AudioSource> sources;
  engine::Sound keyButton;
  engine::Sound playSound;
  engine::Sound dropCharacter;
  engine::Sound pickup;

 private:
  void PlayAfter(float delay, float& clock, const engine::Sound& clip);

  float deltaPickup = 0;
  float deltaClick = 0;
  float deltaHit = 0;
  float deltaWalk = 0;
};

enum class MySound { click, play };
inline std::vector<std::string_view> EnumNames(MySound) { return {"click", "play"}; }

/// Has the sound manager sound the presses of the button on its object.
class KeyButtonPlay : public engine::Component {
 public:
  static void Describe(engine::Class<KeyButtonPlay>& c);
  void OnWake() override;

  void Click();
  void UnlockClicked();

  MySound sound_type = MySound::click;
};

/// A creature's voice, for its animations to call. Attacks and steps go through the sound manager's throttles.
class AnimalSoundController : public engine::Component {
 public:
  static void Describe(engine::Class<AnimalSoundController>& c);

  void PlayClip(const engine::Sound& clip);
  void PlayDrop() { PlayClip(drop); }
  void PlayDead() { PlayClip(dead); }
  void PlatAttack();
  void PlayWalk();

  engine::Sound attack;
  engine::Sound drop;
  engine::Sound walk;
  engine::Sound dead;
  engine::Ref<engine::AudioSource> sources;
};
