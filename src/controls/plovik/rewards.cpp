/*
 * Passes a button's request to unlock on to the lock of its item, and does nothing without an
 * item.
 */
#include "controls/plovik/rewards.h"

#include "engine/scene/describe.h"

namespace Plovik {

void UnLockIconController::Describe(engine::Class<UnLockIconController>& c) {
  c.Field("currentRewardItem", &UnLockIconController::currentRewardItem)
      .Operation("Unlock", &UnLockIconController::Unlock);
}

void UnLockIconController::Unlock() {
  if (currentRewardItem) currentRewardItem->RequestUnlock();
}

}  // namespace Plovik
