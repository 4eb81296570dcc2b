#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <map>

#include "engine/audio/voices.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/per_run.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;
constexpr size_t kRememberedSounds = 256;

struct Mixer {
  float allDecibels = 0;
  float effectsDecibels = 0;
  float buttonsDecibels = 0;
  std::deque<PlayedSound> played;
  std::map<std::string, int, std::less<>> timesPlayed;
};

float* FindParameter(std::string_view name) {
  auto& mixer = PerRun<Mixer>();
  if (name == "volume") return &mixer.allDecibels;
  if (name == "fxVolume") return &mixer.effectsDecibels;
  if (name == "buttonVolume") return &mixer.buttonsDecibels;
  LogError(fmt::format("The mixer has no parameter \"{}\"", name));
  return nullptr;
}

float Factor(float decibels) {
  return decibels > kSilentDecibels ? std::pow(10.0F, std::min(decibels, kLoudestDecibels) / 20) : 0;
}

}  // namespace

float voices::Gain(const Settings& settings) {
  const auto& mixer = PerRun<Mixer>();
  float gain = Clamp01(settings.volume) * Factor(mixer.allDecibels);
  if (settings.group == SoundGroup::kEffects) gain *= Factor(mixer.effectsDecibels);
  if (settings.group == SoundGroup::kButtons) gain *= Factor(mixer.buttonsDecibels);
  return gain;
}

int voices::Start(const Sound& sound, bool loop, const Settings& settings) {
  auto& mixer = PerRun<Mixer>();
  if (mixer.played.size() == kRememberedSounds) mixer.played.pop_front();
  mixer.played.push_back({sound.Name(), Gain(settings), loop});
  ++mixer.timesPlayed[sound.Name()];
  return Output(sound, loop, settings);
}

void PlaySound(const Sound& sound, float volume, SoundGroup group) {
  if (sound) voices::Start(sound, false, {.volume = volume, .group = group});
}

void SetMixerParameter(std::string_view name, float decibels) {
  if (float* parameter = FindParameter(name)) *parameter = decibels;
  voices::RefreshGains();
}

float MixerParameter(std::string_view name) {
  const float* parameter = FindParameter(name);
  return parameter != nullptr ? *parameter : 0;
}

const std::deque<PlayedSound>& PlayedSounds() { return PerRun<Mixer>().played; }

int TimesPlayed(std::string_view name) {
  const auto& times = PerRun<Mixer>().timesPlayed;
  const auto found = times.find(name);
  return found != times.end() ? found->second : 0;
}

}  // namespace engine
