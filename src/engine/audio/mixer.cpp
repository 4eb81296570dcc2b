/*
 * Keeps the list of sounding voices and the decibel settings for each run, and passes changes on
 * to the device. `Start` records a sound, adds a voice and plays it; `AdvanceSounds` then counts
 * how much of each clip has been heard and drops those that have ended. That count uses frames
 * alone, so voices last equally long without a device. A voice is held while the app is paused, or
 * while the game stands still unless it is exempt.
 */
#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <map>

#include "engine/audio/voices.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/per_run.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;
constexpr size_t kRememberedSounds = 256;

struct Voice {
  int id = 0;
  Sound sound;
  bool loop = false;
  voices::Settings settings;
  /// Seconds of the clip, at its pitch.
  float heard = 0;
  bool held = false;
  /// A one-shot that starts while the game stands still answers the player, who should hear it.
  bool playsThroughPause = false;
};

struct Mixer {
  float allDecibels = 0;
  float effectsDecibels = 0;
  float buttonsDecibels = 0;
  std::deque<PlayedSound> played;
  std::map<std::string, int, std::less<>> timesPlayed;
  /// Oldest first.
  std::vector<Voice> voices;
  // Ids count up from 1, so 0 can mean no voice, and a lower id is an older voice, which the
  // device relies on when it picks a channel to take over.
  int lastVoice = 0;
  bool gameStill = false;
  bool appPaused = false;
};

// The pointer lasts only until a voice is added or erased.
Voice* FindVoice(int id) {
  auto& voices = PerRun<Mixer>().voices;
  const auto found = std::ranges::find(voices, id, &Voice::id);
  return id != 0 && found != voices.end() ? &*found : nullptr;
}

/// The interface speaks on while the game stands still, as a pause screen's buttons must.
bool ShouldHold(const Mixer& mixer, const Voice& voice) {
  const bool ofTheGame = voice.settings.group != SoundGroup::kButtons && !voice.playsThroughPause;
  return mixer.appPaused || (mixer.gameStill && ofTheGame);
}

void Hold(Voice& voice, bool held) {
  // Tells the device only when the state changes, so `HoldAsDue` can run every frame.
  if (std::exchange(voice.held, held) != held) voices::device::Hold(voice.id, held);
}

void HoldAsDue() {
  auto& mixer = PerRun<Mixer>();
  for (Voice& voice : mixer.voices) Hold(voice, ShouldHold(mixer, voice));
}

float* FindParameter(std::string_view name) {
  auto& mixer = PerRun<Mixer>();
  if (name == "volume") return &mixer.allDecibels;
  if (name == "fxVolume") return &mixer.effectsDecibels;
  if (name == "buttonVolume") return &mixer.buttonsDecibels;
  LogError(fmt::format("The mixer has no parameter \"{}\"", name));
  return nullptr;
}

float Factor(float decibels) {
  // 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1. At -80 or below the result is exactly 0,
  // and anything above 20 counts as 20.
  return decibels > kSilentDecibels ? std::pow(10.0F, std::min(decibels, kLoudestDecibels) / 20) : 0;
}

}  // namespace

float voices::Gain(const Settings& settings) {
  const auto& mixer = PerRun<Mixer>();
  // Only the caller's volume is clamped. Volume 0.5 with -20 dB overall and 20 dB for effects
  // gives 0.5 * 0.1 * 10 = 0.5.
  float gain = Clamp01(settings.volume) * Factor(mixer.allDecibels);
  if (settings.group == SoundGroup::kEffects) gain *= Factor(mixer.effectsDecibels);
  if (settings.group == SoundGroup::kButtons) gain *= Factor(mixer.buttonsDecibels);
  return gain;
}

int voices::Start(const Sound& sound, Use use, const Settings& settings) {
  const bool loop = use == Use::kLoop;
  auto& mixer = PerRun<Mixer>();
  // Only the latest sounds are remembered, while `timesPlayed` goes on counting them all.
  if (mixer.played.size() == kRememberedSounds) mixer.played.pop_front();
  mixer.played.push_back({sound.Name(), Gain(settings), loop});
  ++mixer.timesPlayed[sound.Name()];
  Voice& voice = mixer.voices.emplace_back(Voice{.id = ++mixer.lastVoice,
                                                 .sound = sound,
                                                 .loop = loop,
                                                 .settings = settings,
                                                 .playsThroughPause = mixer.gameStill && use == Use::kOneShot});
  device::Play(voice.id, sound, loop, settings);
  // Follows `device::Play`, because the device finds the channel to pause by the voice's id.
  if (ShouldHold(mixer, voice)) Hold(voice, true);
  return voice.id;
}

void voices::Adjust(int id, const Settings& settings) {
  if (Voice* voice = FindVoice(id)) {
    // Stored here as well, since `AdvanceSounds` needs the pitch and `ShouldHold` the group.
    voice->settings = settings;
    device::Adjust(id, settings);
  }
}

void voices::Stop(int id) {
  // Covers 0 and voices that have already ended, so callers may keep an old id.
  if (FindVoice(id) == nullptr) return;
  device::Stop(id);
  std::erase_if(PerRun<Mixer>().voices, [&](const Voice& voice) { return voice.id == id; });
}

bool voices::IsPlaying(int id) { return FindVoice(id) != nullptr; }

void PlaySound(const Sound& sound, float volume, SoundGroup group) {
  if (sound) voices::Start(sound, voices::Use::kOneShot, {.volume = volume, .group = group});
}

void SetMixerParameter(std::string_view name, float decibels) {
  if (float* parameter = FindParameter(name)) *parameter = decibels;
  // Channels keep a computed gain, so sounding ones would miss the change without this.
  voices::device::RefreshGains();
}

float MixerParameter(std::string_view name) {
  const float* parameter = FindParameter(name);
  return parameter != nullptr ? *parameter : 0;
}

const std::deque<PlayedSound>& PlayedSounds() { return PerRun<Mixer>().played; }

std::vector<PlayingSound> PlayingSounds() {
  std::vector<PlayingSound> playing;
  for (const Voice& voice : PerRun<Mixer>().voices) {
    playing.push_back({voice.sound.Name(), voice.settings.group, voice.loop, voice.heard, voice.held});
  }
  return playing;
}

void detail::AdvanceSounds(bool gameStill) {
  auto& mixer = PerRun<Mixer>();
  mixer.gameStill = gameStill;
  // Comes before the counting, so a voice held from this frame on gains no time in it.
  HoldAsDue();
  for (Voice& voice : mixer.voices) {
    // Lost once the game moves again, so a later standstill holds the voice like any other.
    voice.playsThroughPause = voice.playsThroughPause && gameStill;
    // Sound does not follow the time scale, except that it stops with the game.
    if (!voice.held) voice.heard += kFrameSeconds * voice.settings.pitch;
  }
  std::erase_if(mixer.voices, [](const Voice& voice) {
    // `heard` grows with pitch: a 2 second clip at pitch 2 ends after 1 second of frames.
    const bool ended = !voice.loop && voice.heard >= voice.sound.Seconds();
    if (ended) voices::device::Stop(voice.id);
    return ended;
  });
}

void detail::HoldEverySound(bool held) {
  // Separate from `gameStill`, so resuming the app does not release voices that a still game
  // holds.
  PerRun<Mixer>().appPaused = held;
  HoldAsDue();
}

int TimesPlayed(std::string_view name) {
  const auto& times = PerRun<Mixer>().timesPlayed;
  const auto found = times.find(name);
  return found != times.end() ? found->second : 0;
}

}  // namespace engine
