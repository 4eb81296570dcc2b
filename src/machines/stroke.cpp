/*
 * Plays one stroke as a routine, moving the part once a frame: out at the caller's pace, a hold,
 * then back at a fixed rate.
 */
#include "machines/stroke.h"

#include "engine/clock.h"

using namespace engine;

namespace machines {

constexpr float kReturnPace = 0.5F;

Routine Perform(Stroke stroke) {
  float share = 0;
  // Only a share of 1 ends this loop, so the pace must add up to the whole way.
  for (float elapsed = 0; share < 1;) {
    elapsed += FrameTime();
    share += stroke.pace(elapsed) * FrameTime();
    stroke.place(share);
    co_await EndOfFrame();
  }
  if (stroke.arrived) stroke.arrived();
  co_await Seconds(stroke.holdSeconds);
  while (share > 0) {
    share -= kReturnPace * FrameTime();
    stroke.place(share);
    co_await EndOfFrame();
  }
}

}  // namespace machines
