/*
 * Turns a sound recipe into samples, and samples into the bytes of a WAV file. Synthesize sizes
 * one buffer for the whole sound, and the layers add their notes to it in recipe order, sharing a
 * seed that goes up with each note. A note runs from an oscillator through up to three filters and
 * an envelope. The finished mix is then driven, echoed, faded and scaled, in an order that
 * matters, because each stage works on the levels left by the one before.
 */
#include "sounds/synthesizer.h"

#include <fmt/format.h>

#include <numbers>
#include <random>

#include "engine/scene/codec.h"

namespace sounds {
namespace {

using engine::Value;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSeconds = 20;
/// Each repeat of a layer is rendered whole before it is mixed in.
constexpr double kMostRepeats = 64;
/// How long a sustained layer of a loop overlaps its own beginning.
constexpr double kSeamSeconds = 0.05;
/// The shortest fade that does not click.
constexpr double kClicklessSeconds = 0.002;

// The order counts: Envelope takes kNoise and whatever follows it for noise, so a new tone belongs
// before kNoise.
enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise, kCrackle };
std::vector<std::string_view> EnumNames(Wave) { return {"sine", "triangle", "square", "saw", "noise", "crackle"}; }

size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

// The fallback is returned unchecked and may be negative, as a layer's default length can be;
// Layer checks that range itself.
double Number(const Value& map, std::string_view key, double fallback) {
  const Value* value = map.Find(key);
  if (value == nullptr) return fallback;
  if (value->AsDouble() < 0) value->Fail("must not be negative");
  return value->AsDouble();
}

/// A number or a list of them, all above 0; empty when the key is absent.
std::vector<double> Numbers(const Value& map, std::string_view key) {
  const Value* value = map.Find(key);
  std::vector<double> numbers;
  if (value == nullptr) return numbers;
  // A lone number is read as a list of one. An empty list ends up like an absent key.
  for (const Value& entry : value->IsList() ? value->AsList() : Value::List{*value}) {
    if (entry.AsDouble() <= 0) entry.Fail("must be above 0");
    numbers.push_back(entry.AsDouble());
  }
  return numbers;
}

/// Two numbers, or zeros when the key is absent.
std::pair<double, double> Pair(const Value& map, std::string_view key) {
  const std::vector<double> numbers = Numbers(map, key);
  if (numbers.empty()) return {0, 0};
  if (numbers.size() != 2) map.At(key).Fail("expected two numbers");
  return {numbers[0], numbers[1]};
}

/// Glides through frequencies spread evenly over a note, in even musical steps.
double Sweep(const std::vector<double>& stops, double share) {
  // Shares past 1 stay at the last stop, which the seam of a sustained layer needs. With stops 200
  // and 800, a share of 0.5 gives 200 * 4^0.5 = 400. There must be at least one stop, and none may
  // be 0, since neighbours are divided.
  const double place = std::min(share, 1.0) * static_cast<double>(stops.size() - 1);
  const auto index = static_cast<size_t>(place);
  if (index + 1 >= stops.size()) return stops.back();
  return stops[index] * std::pow(stops[index + 1] / stops[index], place - static_cast<double>(index));
}

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
 public:
  struct Outputs {
    double low, band, high;
  };

  Outputs Step(double input, double hertz, double resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cut-off is held to 0.45 of
    // the rate, 19845 Hz.
    const double g = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45));
    const double damping = 1 / resonance;
    // Solves for this sample's output from the input and the two stored states, so the feedback
    // acts without a sample's delay.
    const double high = (input - (damping + g) * band_ - low_) / (1 + g * (damping + g));
    const double band = g * high + band_;
    const double low = g * band + low_;
    band_ = band + g * high;
    low_ = low + g * band;
    return {low, band, high};
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

class Oscillator {
 public:
  Oscillator(Wave wave, unsigned seed) : wave_(wave), chance_(seed) {}

  double Step(double hertz) {
    phase_ = std::fmod(phase_ + hertz / kSampleRate, 1);
    switch (wave_) {
      case Wave::kSine:
        return std::sin(kTurn * phase_);
      case Wave::kTriangle:
        return 1 - 4 * std::abs(phase_ - 0.5);
      case Wave::kSquare:
        return phase_ < 0.5 ? 1 : -1;
      case Wave::kSaw:
        return 2 * phase_ - 1;
      case Wave::kNoise:
        return 2 * Chance() - 1;
      case Wave::kCrackle:
        break;
    }
    constexpr double kPopFade = 0.992;
    // Here the frequency is the average number of pops a second. Each pop starts at a random
    // loudness and halves about every 86 samples, or 2 ms.
    pop_ = Chance() < hertz / kSampleRate ? Chance() : pop_ * kPopFade;
    return pop_ * (2 * Chance() - 1);
  }

 private:
  double Chance() { return static_cast<double>(chance_()) / std::mt19937::max(); }

  Wave wave_;
  std::mt19937 chance_;
  double phase_ = 0;
  double pop_ = 0;
};

/// One voice of a recipe, played once or as several notes.
class Layer {
 public:
  Layer(const Value& layer, double soundSeconds, bool loop) : loop_(loop) {
    layer.AllowOnly({"wave", "hz", "gain", "at", "seconds", "attack", "decay", "lowpass", "highpass", "bandpass",
                     "resonance", "vibrato", "tremolo", "notes", "repeat", "every"});
    wave_ = engine::FromValue<Wave>(layer.At("wave"));
    hertz_ = Numbers(layer, "hz");
    if (hertz_.empty() && wave_ != Wave::kNoise) layer.Fail("needs \"hz\"");
    gain_ = Number(layer, "gain", 1);
    at_ = Number(layer, "at", 0);
    // In a loop, a layer without a length of its own sounds throughout; Envelope then ignores its
    // attack and decay.
    sustained_ = loop && layer.Find("seconds") == nullptr;
    seconds_ = Number(layer, "seconds", soundSeconds - at_);
    if (seconds_ <= 0 || seconds_ > kLongestSeconds) layer.Fail("must last between 0 and 20 seconds");
    // Never 0, because Envelope divides by it.
    attack_ = std::max(Number(layer, "attack", 0), kClicklessSeconds / 4);
    decay_ = Number(layer, "decay", 4);
    lowpass_ = Numbers(layer, "lowpass");
    highpass_ = Numbers(layer, "highpass");
    bandpass_ = Numbers(layer, "bandpass");
    resonance_ = std::max(Number(layer, "resonance", 0.7), 0.1);
    vibrato_ = Pair(layer, "vibrato");
    tremolo_ = Pair(layer, "tremolo");
    notes_ = Numbers(layer, "notes");
    if (notes_.empty()) {
      const double repeat = Number(layer, "repeat", 1);
      if (repeat < 1 || repeat > kMostRepeats)
        layer.At("repeat").Fail(fmt::format("must be from 1 to {}", kMostRepeats));
      // Repeats are notes at unchanged pitch, and a fraction is dropped: 2.7 plays twice. When
      // notes are given, repeat is not read.
      notes_.assign(static_cast<size_t>(repeat), 1);
    }
    // At 0 the notes all start together, as a chord.
    every_ = Number(layer, "every", 0);
  }

  void AddTo(std::vector<float>& mix, unsigned& seed) const {
    for (size_t note = 0; note < notes_.size(); ++note) {
      size_t index = SampleCount(at_ + every_ * static_cast<double>(note));
      for (const double sample : Play(notes_[note], ++seed)) {
        // In a loop, what runs past the end wraps round to the beginning. In a loop of 1 second, a
        // note of 0.3 seconds at 0.9 puts its last 8820 samples there. Otherwise the excess is
        // dropped.
        if (loop_ || index < mix.size()) mix[index++ % mix.size()] += static_cast<float>(sample);
      }
    }
  }

 private:
  std::vector<double> Play(double pitch, unsigned seed) const {
    std::vector<double> samples(SampleCount(seconds_ + (sustained_ ? kSeamSeconds : 0)));
    Oscillator oscillator(wave_, seed);
    Filter low;
    Filter high;
    Filter band;
    for (size_t i = 0; i < samples.size(); ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      const double share = time / seconds_;
      const double bend = pitch * (1 + vibrato_.second * std::sin(kTurn * vibrato_.first * time));
      double sample = oscillator.Step(hertz_.empty() ? 0 : Sweep(hertz_, share) * bend);
      if (!lowpass_.empty()) sample = low.Step(sample, Sweep(lowpass_, share), resonance_).low;
      if (!highpass_.empty()) sample = high.Step(sample, Sweep(highpass_, share), resonance_).high;
      // Only this filter follows the note's pitch and vibrato, so a noise layer, which has no
      // pitch of its own, can still play notes through it.
      if (!bandpass_.empty()) sample = band.Step(sample, Sweep(bandpass_, share) * bend, resonance_).band;
      // Swings between 1 and 1 minus the depth, starting at full level: a depth of 0.4 dips to
      // 0.6.
      const double flutter = 1 - tremolo_.second * (1 - std::cos(kTurn * tremolo_.first * time)) / 2;
      samples[i] = sample * gain_ * flutter * Envelope(time);
    }
    return samples;
  }

  double Envelope(double time) const {
    if (sustained_) {
      // Across the seam, unrelated noises add up in power and a tone adds up in amplitude.
      const double level = std::clamp(std::min(time, seconds_ + kSeamSeconds - time) / kSeamSeconds, 0.0, 1.0);
      return wave_ >= Wave::kNoise ? std::sqrt(level) : level;
    }
    constexpr double kReleaseShare = 0.15;
    // Falls to 0 over the last 15 percent, whatever the decay: a note of 1 second is at half its
    // level at 0.925.
    const double release = std::min((seconds_ - time) / (seconds_ * kReleaseShare), 1.0);
    return release * (time < attack_ ? time / attack_ : std::exp(-decay_ * (time - attack_) / seconds_));
  }

  Wave wave_;
  bool loop_;
  bool sustained_;
  double gain_, at_, seconds_, attack_, decay_, resonance_, every_;
  std::vector<double> hertz_, lowpass_, highpass_, bandpass_, notes_;
  std::pair<double, double> vibrato_, tremolo_;  // how often a second, and how deep
};

void Normalize(std::vector<float>& samples, double peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return;
  for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

void AddEcho(std::vector<float>& samples, double delaySeconds, double feedback) {
  const size_t delay = SampleCount(delaySeconds);
  constexpr float kBrightness = 0.25F;
  float dulled = 0;
  // Reads samples that already hold earlier echoes, so each echo is echoed in turn, duller every
  // time. A delay of 0 means no echo.
  for (size_t i = delay; delay > 0 && i < samples.size(); ++i) {
    dulled += (samples[i - delay] - dulled) * kBrightness;
    samples[i] += dulled * static_cast<float>(feedback);
  }
}

void FadeOutEnd(std::vector<float>& samples) {
  const size_t length = samples.size() / 10;
  for (size_t i = 0; i < length; ++i) {
    // Counts back from the end: of 1000 samples the last becomes 0 and number 949 is halved.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
  }
}

}  // namespace

std::vector<float> Synthesize(const Value& recipe) {
  recipe.AllowOnly({"seconds", "peak", "loop", "drive", "echo", "layers"});
  const double seconds = recipe.At("seconds").AsDouble();
  // The lower limit also guarantees a buffer that is not empty, which the wrapping in AddTo
  // divides by.
  if (seconds < kClicklessSeconds || seconds > kLongestSeconds) recipe.At("seconds").Fail("must be from 0.002 to 20");
  const bool loop = recipe.Find("loop") != nullptr && recipe.At("loop").AsBool();

  std::vector<float> samples(SampleCount(seconds));
  unsigned seed = samples.size();
  for (const Value& layer : recipe.At("layers").AsList()) Layer(layer, seconds, loop).AddTo(samples, seed);

  if (const double drive = Number(recipe, "drive", 0); drive > 0) {
    // The drive sets how far the peak reaches into the curve. At 3 the peak becomes 0.995 and a
    // sample a third as loud 0.76, so quiet parts gain on loud ones.
    Normalize(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
  }
  const auto [echoDelay, echoFeedback] = Pair(recipe, "echo");
  // Feedback below 1 makes the echoes die away instead of building up.
  AddEcho(samples, echoDelay, std::min(echoFeedback, 0.9));
  if (!loop) FadeOutEnd(samples);
  // Comes last, so that the peak holds for the finished sound. At most 1, it also keeps samples
  // within the 16 bits that EncodeWav writes.
  Normalize(samples, std::min(Number(recipe, "peak", 0.5), 1.0));
  return samples;
}

std::string EncodeWav(const std::vector<float>& samples) {
  constexpr int kSampleBytes = 2;
  std::string bytes;
  // Writes the lowest byte first, as WAV demands. A negative sample wraps to its two's complement,
  // so -1 becomes two bytes of 255.
  const auto put = [&bytes](uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
  };
  const uint32_t dataBytes = samples.size() * kSampleBytes;
  bytes += "RIFF";
  // The 36 are 4 bytes for WAVE, 24 for the format block with its header, and 8 for the data
  // header.
  put(36 + dataBytes, 4);  // all that follows
  bytes += "WAVEfmt ";
  put(16, 4);  // the format's size
  put(1, 2);   // plain samples
  put(1, 2);   // channels
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), kSampleBytes);
  return bytes;
}

}  // namespace sounds
