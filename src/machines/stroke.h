#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace machines {

/// One working stroke of a blade, plate or arm: out, a pause, and back in two seconds.
struct Stroke {
  /// The share of the way out that it covers a second, given the seconds since it set off.
  std::function<float(float elapsed)> pace;
  /// Puts the moving part that far out; the share may overshoot 0 and 1 a little.
  std::function<void(float share)> place;
  float holdSeconds = 3;
  /// Called when it is all the way out, if set.
  std::function<void()> arrived;
};

engine::Routine Perform(Stroke stroke);

}  // namespace machines
