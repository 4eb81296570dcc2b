/*
 * Pulls one layer mask on every frame, while a countdown flips the second mask between push and
 * pull.
 */
#include "machines/plovik/magnet.h"

#include "engine/scene/describe.h"
#include "machines/radial_force.h"

using namespace engine;

namespace Plovik {

void Maget::Describe(Class<Maget>& c) {
  c.Field("gravityRadius", &Maget::gravityRadius)
      .Field("gravityForce", &Maget::gravityForce)
      .Field("mask", &Maget::mask)
      .Field("mask2", &Maget::mask2);
}

void Maget::OnFrame() {
  GravityUpdater(mask);
  isPush ? GravityUpdater(mask2) : GravityUpdaterTest();
  timeCd -= FrameTime();
  // A phase ends on the first frame that takes the countdown below zero, and the overshoot is
  // dropped, so it may outlast its 5 seconds by part of a frame.
  if (timeCd >= 0) return;
  timeCd = kPhaseSeconds;
  isPush = !isPush;
}

void Maget::GravityUpdater(LayerMask layers) const {
  machines::PullToward(Position(), gravityRadius, gravityForce, layers);
}

void Maget::GravityUpdaterTest() const { machines::PullToward(Position(), gravityRadius, -gravityForce, mask2); }

}  // namespace Plovik
