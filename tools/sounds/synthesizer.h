#pragma once

#include <string>
#include <vector>

#include "engine/value.h"

namespace sounds {

inline constexpr int kSampleRate = 44100;

/// The samples, from -1 to 1, of a sound recipe (docs/content.md). Always the same for the same recipe.
/// Throws `engine::DataError`.
std::vector<float> Synthesize(const engine::Value& recipe);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace sounds
