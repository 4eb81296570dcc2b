/*
 * Keeps items locked until an advertisement has been watched. A lock hands its answer callback to
 * the scene's offer, which holds it while the panel is open; watching passes it on to the ad
 * controller, closing answers false. A granted answer unlocks the item and puts its ID in the
 * shared list, where a lock that starts later finds it.
 */
#include "controls/rewards.h"

#include "controls/item_bar.h"
#include "engine/scene/describe.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_reward.h"

using namespace engine;

namespace controls {

void RewardedItems::AddRewardedItem(const std::string& id) {
  if (!Has(id)) rewardedIDs.push_back(id);
}

bool RewardedItems::Has(const std::string& id) const { return std::ranges::find(rewardedIDs, id) != rewardedIDs.end(); }

void RewardLock::Describe(Class<RewardLock>& c) {
  c.Field("rewardID", &RewardLock::rewardID).Field("lockIcon", &RewardLock::lockIcon);
}

void RewardLock::OnStart() {
  // Settled before the lookup, since the same ID is used to search the list and, in `Unlock`, to
  // add to it.
  if (rewardID.empty()) rewardID = object().name;
  // `Unlock` adds the ID a second time on this path, which `AddRewardedItem` ignores.
  if (Rewarded().Has(rewardID)) Unlock();
}

void RewardLock::RequestUnlock() {
  RewardOffer::Current()->RequestUnlockItem([lock = Ref(this)](bool granted) {
    if (granted && lock) lock->Unlock();
  });
}

void RewardLock::Unlock() {
  Rewarded().AddRewardedItem(rewardID);
  if (lockIcon) lockIcon->Destroy();
  Remove();
}

void RewardOffer::Describe(Class<RewardOffer>& c) {
  c.Field("panel", &RewardOffer::panel)
      .Operation("WatchClicked", &RewardOffer::WatchClicked)
      .Operation("CloseClicked", &RewardOffer::CloseClicked);
}

void RewardOffer::RequestUnlockItem(std::function<void(bool)> callback) {
  currentCallback = std::move(callback);
  panel->SetActive(true);
  ClearSelectedItem();
}

void RewardOffer::WatchClicked() {
  if (AdsIntergration::Exists()) AdsIntergration::Instance()->rewardController->ShowRewardAction(currentCallback);
  panel->SetActive(false);
}

void RewardOffer::CloseClicked() {
  panel->SetActive(false);
  if (currentCallback) currentCallback(false);
}

}  // namespace controls
