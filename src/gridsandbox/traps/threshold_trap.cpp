/*
 * Polls the number of limbs in the trigger and strikes once when it passes the threshold.
 * `isActive` then blocks further strikes until `OnTriggerEnd` clears it.
 */
#include "gridsandbox/traps/threshold_trap.h"

#include "engine/scene/describe.h"

using namespace engine;

namespace grid {

void ThresholdTrap::Describe(Class<ThresholdTrap>& c) {
  c.Base<MeleeAttackController>()
      .Field("attackThreshold", &ThresholdTrap::attackThreshold)
      .Field("pushSounds", &ThresholdTrap::pushSounds);
}

void ThresholdTrap::OnTriggerEnd(Collider& other) {
  if (bodyPaths.Leave(other)) isActive = false;
}

void ThresholdTrap::UpdateControlelr() {
  // With a threshold of 4, the fifth limb sets it off.
  if (isActive || bodyPaths.Count() <= attackThreshold) return;
  isActive = true;
  Active();
}

}  // namespace grid
