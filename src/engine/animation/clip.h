#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/value.h"

// An animation file as it is kept in memory. Between the animation classes only.
namespace engine {

/// The value of a property at one moment.
struct Sample {
  /// A number, a point or a colour has 1, 2 or 4 numbers. Anything else has none, and does not glide.
  std::array<float, 4> numbers{};
  size_t count = 0;
  /// What stands for it when there are no numbers.
  Value other;

  static Sample Of(const Value& value);
  Value ToValue() const;
  bool operator==(const Sample&) const = default;
};
/// `to`, where the two cannot glide.
Sample Blend(const Sample& from, const Sample& to, float share);

struct Keyframe {
  enum class Kind { kSmooth, kStep, kEased };

  float time = 0;
  Sample sample;
  /// How it leads to the next key.
  Kind kind = Kind::kSmooth;
  Ease ease = Ease::kLinear;
};

struct Track {
  std::vector<Keyframe> keys;

  Sample At(float time, bool loop) const;
};

/// A property of an object that some clip of the file animates.
struct AnimatedProperty {
  enum class Kind { kPosition, kAngle, kScale, kActive, kField };

  /// Both are texts that know their place in the file.
  Value path;
  Value name;
  Kind kind = Kind::kField;
};

struct ClipEvent {
  float time = 0;
  /// Its index among the file's `calls`.
  size_t call = 0;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  const Clip* next = nullptr;
  /// One for each of the file's properties; without keys where this clip leaves it alone.
  std::vector<Track> tracks;
  /// By time.
  std::vector<ClipEvent> events;
};

struct Transition {
  /// None for any state.
  const Clip* from = nullptr;
  const Clip* to = nullptr;
  std::string trigger;
  std::vector<std::pair<std::string, float>> conditions;
  float fade = 0;
};

struct AnimationData {
  /// Throws `DataError`.
  AnimationData(std::string fileName, const Value& file);
  AnimationData(const AnimationData&) = delete;
  AnimationData& operator=(const AnimationData&) = delete;

  const Clip* Find(std::string_view clipName) const;

  std::string name;
  float fade = 0.1F;
  const Clip* start = nullptr;
  std::vector<AnimatedProperty> properties;
  /// Each is an event list with one call.
  std::vector<Value> calls;
  std::vector<Clip> clips;
  std::vector<Transition> transitions;
};

}  // namespace engine
