/*
 * Keeps the callback of one pending question while the popup is open. Asking stores it, OK hands
 * it on to the rewarded view, and Cancel answers it with false.
 */
#include "shell/ads/reward_dialog_panel.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/ads/ads_intergration.h"

void RewardDialogPanel::Describe(engine::Class<RewardDialogPanel>& c) {
  c.Field("rewardText", &RewardDialogPanel::rewardText)
      .Field("rewardPopup", &RewardDialogPanel::rewardPopup)
      .Operation("OK", &RewardDialogPanel::OK)
      .Operation("Cancel", &RewardDialogPanel::Cancel);
}

void RewardDialogPanel::AskForReward(std::function<void(bool)> success, const std::string& message) {
  rewardText->text = "Watch a short video to get " + message + " ?";
  rewardPopup->SetActive(true);
  // The new callback is stored before the old one is told false, so a callback that asks again
  // finds the dialog in a consistent state.
  if (const auto replaced = std::exchange(rewardAction, std::move(success))) replaced(false);
}

void RewardDialogPanel::OK() {
  rewardPopup->SetActive(false);
  // Emptying the member first means that a later Cancel has nothing left to answer.
  shell::RequestRewardedView(std::exchange(rewardAction, nullptr));
}

void RewardDialogPanel::Cancel() {
  rewardPopup->SetActive(false);
  if (const auto pending = std::exchange(rewardAction, nullptr)) pending(false);
}
