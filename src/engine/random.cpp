#include "engine/random.h"

#include <random>

namespace engine {
namespace {

// The generator's output is fixed by the standard; the library's distributions are not, so they are not used.
std::mt19937_64 generator;

}  // namespace

void SeedRandom(uint64_t seed) { generator.seed(seed); }

float RandomFloat(float low, float high) {
  constexpr int kMantissaBits = 24;
  const float unit = static_cast<float>(generator() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return low + (high - low) * unit;
}

int RandomInt(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(generator() % span));
}

Vec2 RandomInCircle() {
  const float radius = std::sqrt(RandomFloat());
  return Vec2::FromAngle(RandomFloat(0, 360)) * radius;
}

}  // namespace engine
