/*
 * Fills one cell for an item level and handles its clicks for selecting, buying and watching a
 * video. SetUp must come first, as the other methods work on the item and level it stores. A time
 * lock is recomputed from the store and the play time, once a frame while IsReward holds, and ends
 * by running out or by a watched video. The main button, a purchase and a watched video can each
 * hand the level to SpawnItemController as the new selection.
 */
#include "gridsandbox/screens/item_update_element.h"

#include <fmt/format.h>

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/toast_message.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/ads/ads_intergration.h"

using namespace engine;

void ItemUpdateElement::Describe(Class<ItemUpdateElement>& c) {
  using Self = ItemUpdateElement;
  c.Field("thumbIcon", &Self::thumbIcon)
      .Field("background", &Self::background)
      .Field("levelSprites", &Self::levelSprites, AtLeast{1})
      .Field("Star", &Self::Star, AtLeast{0})
      .Field("title", &Self::title)
      .Field("NewItem", &Self::NewItem)
      .Field("selectedButton", &Self::selectedButton)
      .Field("unlockButton", &Self::unlockButton)
      .Field("costToUnlock", &Self::costToUnlock)
      .Field("lockPanle", &Self::lockPanle)
      .Field("done", &Self::done)
      .Field("rewardPanel", &Self::rewardPanel)
      .Field("rewardButton", &Self::rewardButton)
      .Field("timeCoutDownText", &Self::timeCoutDownText)
      .Field("IsReward", &Self::IsReward);
}

void ItemUpdateElement::SetUp(const ItemHandle& shown, int shownLevel) {
  item = shown;
  level = shownLevel;
  const std::string& name = Level().itemLevelNamed;
  thumbIcon->sprite = Level().sprt;
  // With three backgrounds, level 5 takes index 2. An empty list would make size() - 1 wrap round
  // and at() throw; Describe asks for at least one.
  background->sprite = levelSprites.at(std::min<size_t>(level, levelSprites.size() - 1));
  title->text = name;
  SetStar(level);
  NewItem->SetActive(Level().IsNewItem);
  if (selectedButton) {
    selectedButton->object().name = selectedButton->buttonName = name;
    selectedButton->SetupButton([this] { OnButtonMainClicked(); });
  }
  if (unlockButton) {
    unlockButton->object().name = "Buy " + name;
    unlockButton->onClick.Add(this, &ItemUpdateElement::UpgradeItem);
    costToUnlock->text = std::to_string(Level().coinToUpgrade);
  }
  rewardButton->object().name = "Watch for " + name;
  rewardButton->onClick.Add(this, &ItemUpdateElement::OnclickReward);
  // Overwrites any IsReward value loaded from the scene, so the line below prepares the video
  // offer only for a level that is locked now.
  CheckReward();
  if (IsReward) SetupAskForReward();
}

void ItemUpdateElement::SetStar(int starLevel) {
  // Level 0 lights one star and level 2 lights three, as far as the list reaches.
  for (int star = 0; star < std::ssize(Star); ++star) Star[star]->SetActive(star <= starLevel);
}

void ItemUpdateElement::ShowSelected(bool selected) {
  isSelected = selected;
  if (selectedButton) selectedButton->ShowSelected(selected);
}

void ItemUpdateElement::OnButtonMainClicked() {
  // Read before Refrest, which clears the flag on the bar's cells. Read afterwards, a second click
  // would select the level again instead of ending the selection.
  const bool wasSelected = isSelected;
  SelectBarController::Instance()->Refrest();
  ShowSelected(!wasSelected);
  const auto spawner = SpawnItemController::Instance();
  wasSelected ? spawner->SetUnSelected() : spawner->SetSelected(item, level);
}

// --- Buying ---

void ItemUpdateElement::ShowOwnership() {
  const bool owned = UpgradeDataManager::Instance()->itemHasUnlocked(item, level);
  lockPanle->SetActive(!owned);
  // A level that is owned but still time-locked shows neither panel: done waits until IsReward
  // clears.
  done->SetActive(owned && !IsReward);
}

void ItemUpdateElement::UpgradeItem() {
  UpgradeDataManager::Instance()->UpgradeItem(item, level, [this](bool success) { OnUpgradeRequested(success); });
}

void ItemUpdateElement::OnUpgradeRequested(bool success) {
  // A failed purchase leaves the cell and the current selection as they were.
  if (!success) return;
  ShowOwnership();
  SpawnItemController::Instance()->SetSelected(item, level);
  ShowSelected(true);
}

// --- The time lock ---

float ItemUpdateElement::TimeLeft() const {
  const auto store = UpgradeDataManager::Instance();
  const RewardData* lock = store->FindReward(Level().itemLevelNamed);
  // No lock entry, or one already lifted by a video, counts as no time left. Otherwise a TimeTotal
  // of 300 with 120 played leaves 180, and the result drops below zero once the play time passes
  // the total.
  if (lock == nullptr || store->itemHasReWardunlocked(lock->ItemnName)) return 0;
  return lock->TimeTotal - GameManager::Instance()->TimePlayRoom;
}

void ItemUpdateElement::CheckReward() {
  const float seconds = TimeLeft();
  // At zero or below this lifts the lock, after which OnFrame stops checking. The text is then
  // left alone, so UpdateTimeText gets positive values only.
  SetItemReward(seconds > 0);
  if (IsReward) UpdateTimeText(seconds);
}

void ItemUpdateElement::SetItemReward(bool locked) {
  // Set before ShowOwnership, which reads it. A cell without an unlock button has no ownership
  // panels, so that call is skipped there.
  IsReward = locked;
  rewardPanel->SetActive(locked);
  if (unlockButton) ShowOwnership();
}

void ItemUpdateElement::OnFrame() {
  if (IsReward) CheckReward();
}

void ItemUpdateElement::UpdateTimeText(float seconds) {
  // Fractions are cut off: 125.9 shows 02:05, and the last second shows 00:00. Minutes do not roll
  // over into hours, so 3700 shows 61:40.
  const int whole = static_cast<int>(seconds);
  timeCoutDownText->text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void ItemUpdateElement::AskForReward(std::function<void(bool)> answer) {
  rewardAction = std::move(answer);
  rewardPanel->SetActive(true);
}

void ItemUpdateElement::SetupAskForReward() {
  // The bar may destroy its cells while a video runs, so the answer holds a Ref and is dropped
  // when the cell is gone.
  AskForReward([self = Ref(this)](bool watched) {
    if (self) self->OnRewardAnswered(watched);
  });
}

void ItemUpdateElement::OnclickReward() {
  if (rewardAction) shell::RequestRewardedView(rewardAction);
}

void ItemUpdateElement::OnRewardAnswered(bool watched) {
  if (!watched) {
    ToastMessage::Instance()->Log("Claim reward failed!");
    return;
  }
  // Recorded in the store, or a cell set up later for this level would be locked again while time
  // is left.
  UpgradeDataManager::Instance()->UpdateItemReward(Level().itemLevelNamed);
  SetItemReward(false);
  OnButtonMainClicked();
}
