#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/voices.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/storage/regular_file.h"
#include "engine/value.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 48;
/// More copies of one sound at once add nothing but loudness.
constexpr int kMostCopies = 5;

std::span<float> AsSamples(void* bytes, size_t byteCount) {
  return {static_cast<float*>(bytes), byteCount / sizeof(float)};
}

/// The audio thread reads `gain` and `pitch` while the channel plays; the rest is only set while it is halted.
struct Channel {
  int voice = 0;
  voices::Settings settings;
  const Mix_Chunk* chunk = nullptr;
  bool loop = false;
  double cursor = 0;
  std::atomic<float> gain = 1;
  std::atomic<float> pitch = 1;

  void Apply(const voices::Settings& wanted) {
    settings = wanted;
    gain = voices::Gain(wanted);
    pitch = wanted.pitch;
  }
};

/// The mixer library knows no pitch, so each channel's samples are replaced by ones read at the voice's own pace.
void Resample(int /*index*/, void* stream, int byteCount, void* owner) {
  auto& channel = *static_cast<Channel*>(owner);
  const std::span<const float> source = AsSamples(channel.chunk->abuf, channel.chunk->alen);
  const float gain = channel.gain;
  const float pitch = channel.pitch;
  for (float& sample : AsSamples(stream, byteCount)) {
    if (channel.loop) channel.cursor = std::fmod(channel.cursor, source.size());
    const auto at = static_cast<size_t>(channel.cursor);
    const auto between = static_cast<float>(channel.cursor - static_cast<double>(at));
    sample = at < source.size() ? gain * Lerp(source[at], source[(at + 1) % source.size()], between) : 0;
    channel.cursor += pitch;
  }
}

/// Rounds off the peaks of a busy moment, which would otherwise crackle.
void SoftenPeaks(void* /*owner*/, Uint8* stream, int byteCount) {
  for (float& sample : AsSamples(stream, byteCount)) sample = std::tanh(sample);
}

class Speakers {
 public:
  explicit Speakers(std::filesystem::path folder) : folder_(std::move(folder)) {
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(SoftenPeaks, nullptr);
  }
  ~Speakers() { Mix_HaltChannel(-1); }

  void Play(int voice, const Sound& sound, bool loop, const voices::Settings& settings) {
    Mix_Chunk* chunk = Load(sound.Name());
    const int index = chunk != nullptr ? ChooseChannel(chunk) : -1;
    if (index < 0) return;
    Mix_HaltChannel(index);
    Channel& channel = channels_[index];
    channel.voice = voice;
    channel.chunk = chunk;
    channel.loop = loop;
    channel.cursor = 0;
    channel.Apply(settings);
    Mix_RegisterEffect(index, Resample, nullptr, &channel);
    constexpr int kSpareMilliseconds = 100;
    const int milliseconds = static_cast<int>(1000 * sound.Seconds() / settings.pitch) + kSpareMilliseconds;
    Mix_PlayChannelTimed(index, chunk, -1, loop ? -1 : milliseconds);
  }

  void Adjust(int voice, const voices::Settings& settings) {
    for (Channel& channel : channels_) {
      if (channel.voice == voice) channel.Apply(settings);
    }
  }

  void Stop(int voice) {
    for (int i = 0; i < kChannelCount; ++i) {
      if (channels_[i].voice == voice) Mix_HaltChannel(i);
    }
  }

  /// A held channel keeps its place and its time left, which the library counts from where it resumes.
  void Hold(int voice, bool held) {
    for (int i = 0; i < kChannelCount; ++i) {
      if (channels_[i].voice != voice) continue;
      held ? Mix_Pause(i) : Mix_Resume(i);
    }
  }

  void RefreshGains() {
    for (Channel& channel : channels_) channel.Apply(channel.settings);
  }

 private:
  Mix_Chunk* Load(const std::string& name) {
    const auto [entry, isNew] = chunks_.try_emplace(name, nullptr, &Mix_FreeChunk);
    if (isNew) {
      const std::filesystem::path file = folder_ / (name + ".wav");
      try {
        entry->second.reset(Mix_LoadWAV_RW(RegularFile::ForReading(file, bounds::kSound).ToSdlStream(), 1));
        if (!entry->second) LogWarning(fmt::format("Cannot play \"{}\": {}: {}", name, file.string(), Mix_GetError()));
      } catch (const DataError& refused) {
        LogWarning(fmt::format("Cannot play \"{}\": {}", name, refused.what()));
      }
    }
    return entry->second.get();
  }

  /// The oldest of too many copies, else a free channel, else the oldest that does not loop, else -1.
  int ChooseChannel(const Mix_Chunk* chunk) const {
    int free = -1;
    int oldest = -1;
    int oldestCopy = -1;
    int copies = 0;
    const auto keepOlder = [&](int& kept, int index) {
      if (kept < 0 || channels_[index].voice < channels_[kept].voice) kept = index;
    };
    for (int i = 0; i < kChannelCount; ++i) {
      if (Mix_Playing(i) == 0) {
        free = i;
      } else if (!channels_[i].loop) {
        keepOlder(oldest, i);
        if (channels_[i].chunk != chunk) continue;
        keepOlder(oldestCopy, i);
        ++copies;
      }
    }
    if (copies >= kMostCopies) return oldestCopy;
    return free >= 0 ? free : oldest;
  }

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
  std::array<Channel, kChannelCount> channels_;
};

/// Set while an `AudioDevice` is open: the device belongs to the process and not to a run.
std::unique_ptr<Speakers> speakers;

}  // namespace

AudioDevice::AudioDevice(std::filesystem::path soundFolder) {
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0) {
    speakers = std::make_unique<Speakers>(std::move(soundFolder));
  } else {
    LogWarning(fmt::format("No sound device, playing in silence: {}", Mix_GetError()));
  }
}

AudioDevice::~AudioDevice() {
  if (!speakers) return;
  speakers.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() const { return speakers != nullptr; }

void voices::device::Play(int voice, const Sound& sound, bool loop, const Settings& settings) {
  if (speakers) speakers->Play(voice, sound, loop, settings);
}

void voices::device::Adjust(int voice, const Settings& settings) {
  if (speakers) speakers->Adjust(voice, settings);
}

void voices::device::Stop(int voice) {
  if (speakers) speakers->Stop(voice);
}

void voices::device::Hold(int voice, bool held) {
  if (speakers) speakers->Hold(voice, held);
}

void voices::device::RefreshGains() {
  if (speakers) speakers->RefreshGains();
}

}  // namespace engine
