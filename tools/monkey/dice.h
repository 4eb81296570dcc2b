#pragma once

#include <numeric>
#include <random>
#include <vector>

#include "engine/math.h"

namespace monkey {

/// The monkey's own chance, apart from the game's, and the same with every standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : generator_(seed) {}

  float Between(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return engine::Lerp(low, high, static_cast<float>(generator_() % kSteps) / kSteps);
  }
  bool Chance(float share) { return Between(0, 1) < share; }
  engine::Vec2 In(const engine::Rect& area) {
    return {Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
  }
  engine::Vec2 Near(engine::Vec2 point, float reach) { return In(engine::Rect::Around(point, {2 * reach, 2 * reach})); }

  /// An entry of a list that is not empty.
  template <class List>
  auto OneOf(const List& list) {
    return list[generator_() % std::size(list)];
  }
  /// The same, each entry as likely as `weight` says.
  template <class List, class Weight>
  auto OneOf(const List& list, Weight weight) {
    std::vector<float> sums;
    for (const auto& entry : list) sums.push_back(std::invoke(weight, entry));
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    return list[std::ranges::lower_bound(sums, Between(0, sums.back())) - sums.begin()];
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace monkey
