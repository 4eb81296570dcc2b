#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// How a motion gathers and loses pace. `In` starts gently, `Out` ends gently, `Back` overshoots.
/// In content: "linear", "inQuad", "outBack" and so on.
enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInBack,
  kOutBack,
  kInOutBack,
  kInBounce,
  kOutBounce,
  kOutElastic,
};
std::vector<std::string_view> EnumNames(Ease);

/// The share of the way covered at the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
