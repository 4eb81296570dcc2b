#pragma once

#include "controls/rewards.h"
#include "core/singleton.h"

namespace Plovik {

class RewardedItemController : public Singleton<RewardedItemController, controls::RewardedItems> {};
class RewardPanel : public Singleton<RewardPanel, controls::RewardOffer> {};

/// The lock on a Plovik item.
class IRewardItem : public controls::RewardLock {
 private:
  controls::RewardedItems& Rewarded() const override { return *RewardedItemController::Instance(); }
};

/// A button that asks to unlock one item.
class UnLockIconController : public engine::Component {
 public:
  static void Describe(engine::Class<UnLockIconController>& c);
  void Unlock();

  engine::Ref<IRewardItem> currentRewardItem;
};

}  // namespace Plovik
