/*
 * Offers one level in exchange for a video and records the unlock when the video is rewarded.
 * SetUp comes first, since it picks the level and, through AskForReward, stores the callback that
 * the button hands on with each request. The outcome arrives in OnAnswer.
 */
#include "shell/rewards/item_free_shop.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gridsandbox/toast_message.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/ads/ads_intergration.h"

void ItemFreeShop::Describe(engine::Class<ItemFreeShop>& c) {
  c.Field("rewardButton", &ItemFreeShop::rewardButton)
      .Field("IsReward", &ItemFreeShop::IsReward)
      .Field("rewardPanel", &ItemFreeShop::rewardPanel)
      .Field("picture", &ItemFreeShop::picture)
      .Field("levelName", &ItemFreeShop::levelName)
      .Field("unlockedNote", &ItemFreeShop::unlockedNote);
}

void ItemFreeShop::OnWake() { rewardButton->onClick.Add(this, &ItemFreeShop::OnclickReward); }

void ItemFreeShop::SetUp(const ItemHandle& offered, int offeredLevel) {
  item = offered;
  level = offeredLevel;
  picture->sprite = Offered().sprt;
  levelName->text = Offered().itemLevelNamed;
  // The level's name is the key both here and in OnAnswer's UpdateItemReward, so the two must use
  // the same one. A level already unlocked gets no offer.
  IsReward = !UpgradeDataManager::Instance()->itemHasReWardunlocked(Offered().itemLevelNamed);
  if (!IsReward) return;
  AskForReward([self = engine::Ref(this)](bool rewarded) {
    if (self) self->OnAnswer(rewarded);
  });
}

void ItemFreeShop::AskForReward(std::function<void(bool)> success) {
  rewardAction = std::move(success);
  rewardPanel->SetActive(true);
  if (unlockedNote) unlockedNote->SetActive(false);
}

void ItemFreeShop::OnclickReward() { shell::RequestRewardedView(rewardAction); }

void ItemFreeShop::OnAnswer(bool rewarded) {
  // Nothing else changes on a failure: the offer stays up with its callback, and the button can be
  // pressed again.
  if (!rewarded) return ToastMessage::Instance()->Log("Claim reward failed!");
  IsReward = false;
  rewardPanel->SetActive(false);
  if (unlockedNote) unlockedNote->SetActive(true);
  UpgradeDataManager::Instance()->UpdateItemReward(Offered().itemLevelNamed);
}
