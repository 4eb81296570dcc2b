#pragma once

#include "engine/clock.h"

namespace grid {

/// Adds this frame to `gathered`. True, and `gathered` starts over, when that takes it past `period`.
inline bool PeriodPassed(float& gathered, float period) {
  gathered += engine::FrameTime();
  if (gathered <= period) return false;
  gathered = 0;
  return true;
}

}  // namespace grid
