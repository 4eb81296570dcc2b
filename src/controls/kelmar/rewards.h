#pragma once

#include "controls/rewards.h"
#include "core/singleton.h"

namespace Kelmar {

class RewardedItemController : public Singleton<RewardedItemController, controls::RewardedItems> {};
class RewardPanel : public Singleton<RewardPanel, controls::RewardOffer> {};

/// The lock on a Kelmar item, which reports each unlock to the analytics.
class IRewardItem : public controls::RewardLock {
 public:
  void Unlock() override;

 private:
  controls::RewardedItems& Rewarded() const override { return *RewardedItemController::Instance(); }
};

}  // namespace Kelmar
