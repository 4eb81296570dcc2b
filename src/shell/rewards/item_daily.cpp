/*
 * Shows one slot in the state that PopupDailyController hands to UpdateItem, and passes its claims
 * back to that controller's UpdateDataDaily. A free claim goes there directly, one for a video
 * only once the reward has been earned. The slot keeps no record of claims; its buttons'
 * interactable flags, set in UpdateItem, decide whether a press counts.
 */
#include "shell/rewards/item_daily.h"

#include "controls/item.h"
#include "controls/template_icon.h"
#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gridsandbox/item_object.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_reward.h"
#include "shell/rewards/popup_daily_controller.h"

using namespace engine;

void ItemDaily::Describe(Class<ItemDaily>& c) {
  c.Field("select", &ItemDaily::select)
      .Field("Done", &ItemDaily::Done)
      .Field("Adsbutton", &ItemDaily::Adsbutton)
      .Field("ClaimButton", &ItemDaily::ClaimButton)
      .Field("Lock", &ItemDaily::Lock)
      .Field("buttonBlack", &ItemDaily::buttonBlack)
      .Field("popupDailyController", &ItemDaily::popupDailyController)
      .Field("IsLock", &ItemDaily::IsLock)
      .Field("picture", &ItemDaily::picture)
      .Field("levelName", &ItemDaily::levelName)
      .Field("kelmarPicture", &ItemDaily::kelmarPicture)
      .Field("kelmarName", &ItemDaily::kelmarName)
      .Operation("OnlickGetDaily", &ItemDaily::OnlickGetDaily)
      .Operation("OnlickGetReward", &ItemDaily::OnlickGetReward);
}

void ItemDaily::ShowGift(const LevelItem& level) {
  picture->sprite = level.sprt;
  levelName->text = level.itemLevelNamed;
}

void ItemDaily::ShowGift(const controls::Item& item) {
  controls::ComposeIcon(item.itemPrefap, *kelmarPicture, /*portrait=*/false);
  kelmarName->text = item.itemName;
}

// If slot 2 is both next and free, it offers the claim button. Once it is claimed, slot 3 is
// selected while 2 stays the free one, so slot 3 offers the video button instead.
void ItemDaily::UpdateItem(bool isDone, bool IsSelected, bool ShowButtonAds) {
  select->SetActive(IsSelected && !IsLock);
  buttonBlack->SetActive(!isDone);
  Done->SetActive(isDone);
  Adsbutton->object().SetActive(ShowButtonAds);
  ClaimButton->object().SetActive(!ShowButtonAds);
  // Each slot shows one of the two buttons, but only the selected slot's button responds.
  Adsbutton->interactable = IsSelected && ShowButtonAds;
  ClaimButton->interactable = IsSelected && !ShowButtonAds;
}

void ItemDaily::OnlickGetDaily() {
  // UpdateDataDaily grants the selected slot whoever calls it, so without this check another slot
  // could claim in its place.
  if (ClaimButton->interactable) popupDailyController->UpdateDataDaily();
}

void ItemDaily::OnlickGetReward() {
  if (!Adsbutton->interactable || !AdsIntergration::Exists()) return;
  // The answer comes later, when the popup may be gone; the reference is tested then, where a bare
  // `this` could dangle.
  AdsIntergration::Instance()->rewardController->ShowReward([self = Ref(this)] {
    if (self) self->OnRewardedComplete();
  });
}

void ItemDaily::OnRewardedComplete() { popupDailyController->UpdateDataDaily(); }

void AnimDaily::Describe(Class<AnimDaily>& c) {
  c.Field("animator", &AnimDaily::animator).Field("AnimName", &AnimDaily::AnimName);
}

void AnimDaily::OnStart() { animator->SetBool(AnimName, true); }
