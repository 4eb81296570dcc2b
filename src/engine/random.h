#pragma once

#include <cstdint>

#include "engine/math.h"

// The one source of chance: the same seed and the same touches give the same game.
namespace engine {

void SeedRandom(uint64_t seed);
/// Uniform from `low` to `high`.
float RandomFloat(float low = 0, float high = 1);
/// Uniform from `low` up to but excluding `high`; `low` when the range is empty.
int RandomInt(int low, int high);
/// Uniform inside the circle of radius 1.
Vec2 RandomInCircle();

/// One entry of a list that is not empty.
template <class List>
decltype(auto) RandomEntry(const List& list) {
  return list.at(RandomInt(0, static_cast<int>(list.size())));
}

}  // namespace engine
