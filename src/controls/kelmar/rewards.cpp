/*
 * Reports an unlock to the analytics, if present, before the base lock handles it.
 */
#include "controls/kelmar/rewards.h"

#include "shell/analytics_front_end.h"

namespace Kelmar {

void IRewardItem::Unlock() {
  if (AnalyticsFrontEnd::instance) AnalyticsFrontEnd::instance->ItemUnlockedReward("Kelmar " + rewardID);
  RewardLock::Unlock();
}

}  // namespace Kelmar
