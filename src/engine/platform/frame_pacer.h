#pragma once

#include <algorithm>

#include "engine/clock.h"

namespace engine {

/// Turns real time into game frames, so that there are 60 a second whatever the display's rate.
class FramePacer {
 public:
  /// After a stall, or on a machine that cannot keep up, the game slows down rather than racing to catch up.
  static constexpr int kMostFramesAtOnce = 3;

  /// How many frames to run now that `seconds` more have passed.
  int FramesDue(double seconds) {
    owed_ = std::min<double>(owed_ + seconds / kFrameSeconds, kMostFramesAtOnce);
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    return due;
  }

 private:
  double owed_ = 0;
};

}  // namespace engine
