/*
 * Rebuilds a row of item cells for the chosen tab and coordinates what shares the screen with it.
 * SetSelectedButton is the main path: it shows the row, replaces the cells with those from the
 * tab's catalogue, places the advertisement cards among them and scrolls to the start. Cells and
 * cards are children of the same holder, so a card's place depends on both, and the cards move to
 * a parking holder while the row is hidden. The power and rope panels close each other when
 * opened, and a flag lets one titan popup at a time replace the usual controls.
 */
#include "gridsandbox/screens/select_bar_controller.h"

#include "creatures/titans/grid/popup_active_titan_controller.h"
#include "creatures/titans/grid/titan_controller.h"
#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/screens/choise_background_module.h"
#include "gridsandbox/screens/item_update_element.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "machines/grid/power_manager.h"
#include "machines/grid/power_updaters.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/native_ads_item.h"

using namespace engine;

void NativeIndex::Describe(Class<NativeIndex>& c) { c.Field("index", &NativeIndex::index); }

void SelectBarController::Describe(Class<SelectBarController>& c) {
  using Self = SelectBarController;
  c.Field("selectedButtons", &Self::selectedButtons)
      .Field("currentSelected", &Self::currentSelected)
      .Field("unlockAllItem", &Self::unlockAllItem)
      .Field("itemUpdatePrefap", &Self::itemUpdatePrefap)
      .Field("itemHolder", &Self::itemHolder)
      .Field("Scrollbar", &Self::Scrollbar)
      .Field("shelfHint", &Self::shelfHint)
      .Field("NativeAdItemsLine", &Self::NativeAdItemsLine)
      .Field("nativesIndex", &Self::nativesIndex)
      .Field("nativeHolderHide", &Self::nativeHolderHide)
      .Field("PowerPanel", &Self::PowerPanel)
      .Field("RopePanel", &Self::RopePanel)
      .Field("SlideWater", &Self::SlideWater)
      .Field("selectedButtonsPower", &Self::selectedButtonsPower)
      .Field("selectedButtonsRope", &Self::selectedButtonsRope)
      .Field("UiHidenTitan", &Self::UiHidenTitan)
      .Field("popupActiveTitan", &Self::popupActiveTitan)
      .Operation("EndActiveTitan", &Self::EndActiveTitan)
      .Operation("SetSelectedButton", &Self::SetSelectedButton)
      .Operation("Frefresh", &Self::Frefresh)
      .Operation("HiddenContent", &Self::HiddenContent)
      .Operation("DisablePowerPanel", &Self::DisablePowerPanel)
      .Operation("DisableRopePanel", &Self::DisableRopePanel)
      .Operation("CaculateNativeCount", &Self::CaculateNativeCount)
      .Operation("hideBanner", &Self::hideBanner);
}

void SelectBarController::OnStart() {
  SetSelectedButton(0);
  for (int tab = 0; tab < std::ssize(selectedButtons); ++tab) {
    // The number is captured by value, so each button keeps its own tab after the loop has moved
    // on.
    selectedButtons[tab]->SetupButton([this, tab] { SetSelectedButton(tab); });
  }
  selectedButtonsPower->SetupButton([this] { ChoisePowerPanelOpen(); });
  selectedButtonsRope->SetupButton([this] { ChoiseRopePanelOpen(); });
  MainActionController::Instance()->ChangeAction.Add(this, &SelectBarController::ChangeAction);
}

void SelectBarController::ChangeAction(ACTION action) {
  if (action != ACTION::Spawn) Refrest();
}

void SelectBarController::SetSelectedButton(int tab) {
  for (int each = 0; each < std::ssize(selectedButtons); ++each) selectedButtons[each]->ShowSelected(each == tab);
  // Set before the calls below, because HiddenContent and CreatItems read it to find the tab's
  // card places and items.
  currentSelected = tab;
  HiddenContent(true);
  CreatItems();
  ScrollToStart();
  DisablePowerPanel();
  PowerManager::Instance()->ClearNatural();
}

void SelectBarController::CreatItems() {
  // The exchange empties the member before the loop runs, so spawnedItems holds only new cells
  // once SetSelectItem starts adding them.
  for (const auto& cell : std::exchange(spawnedItems, {})) {
    // Out of the row at once, or it would count in the cards' places until the frame ends.
    cell->object().SetActive(false);
    cell->object().SetParent(nativeHolderHide, false);
    cell->object().Destroy();
  }
  for (const ItemHandle& item : GameManager::Instance()->Catalogue(currentSelected)) SetSelectItem(item);
  // Runs after the cells exist, since a card's place counts the cells before it.
  CaculateNativeCount(currentSelected);
}

void SelectBarController::SetSelectItem(const ItemHandle& item) {
  for (int level = 0; level < std::ssize(item->Levels); ++level) {
    // A level that is not owned leaves no gap: with levels 0 and 2 owned, the row gets two cells,
    // which keep their own level numbers.
    if (!unlockAllItem && !UpgradeDataManager::Instance()->itemHasUnlocked(item, level)) continue;
    const auto cell = InstantiateUnder(itemUpdatePrefap, itemHolder)->Get<ItemUpdateElement>();
    cell->SetUp(item, level);
    spawnedItems.push_back(cell);
  }
}

void SelectBarController::CaculateNativeCount(int tab) {
  // All cards go to the end first, so that their places from an earlier tab do not shift the new
  // ones. A tab without an entry in nativesIndex leaves them there.
  for (const auto& card : NativeAdItemsLine) card->SetSiblingIndex(static_cast<int>(itemHolder->Children().size()));
  if (tab < 0 || tab >= std::ssize(nativesIndex)) return;
  const std::vector<int>& places = nativesIndex[tab].index;
  for (size_t i = 0; i < std::min(places.size(), NativeAdItemsLine.size()); ++i) {
    const Ref<Object>& card = NativeAdItemsLine[i];
    // Places count the cards already inserted: with places 2 and 5, the second card has four cells
    // and the first card before it. A card whose content is inactive is passed over, and its place
    // goes to no other card.
    if (card->Get<NativeAdsItem>()->content->IsActiveSelf()) card->SetSiblingIndex(places[i]);
  }
}

void SelectBarController::hideBanner() {
  constexpr float kDelaySeconds = 5;
  After(kDelaySeconds, shell::HideBanner);
}

void SelectBarController::Refrest() {
  // This clears each cell's own flag as well as its highlight, so the next click on one counts as
  // a new selection. SpawnItemController is not told.
  for (const auto& cell : spawnedItems) cell->ShowSelected(false);
}

bool SelectBarController::isHidden() const { return itemHolder->IsActiveSelf(); }

void SelectBarController::HiddenContent(bool shown) {
  // Done before the early return, so the hint is right even when the row is already in the wanted
  // state.
  if (shelfHint) shelfHint->SetActive(!shown);
  // isHidden is true while the row shows, so equality means that nothing has to change.
  if (shown == isHidden()) return;
  // The cards must never be below an inactive object, so the order differs.
  const auto showRow = [&] {
    Scrollbar->object().SetActive(shown);
    itemHolder->SetActive(shown);
  };
  // Showing activates the row before the cards enter it. Hiding first moves them out to
  // nativeHolderHide, and the last line then switches the row off.
  if (shown) showRow();
  for (const auto& card : NativeAdItemsLine) card->SetParent(shown ? itemHolder : nativeHolderHide, false);
  shown ? CaculateNativeCount(currentSelected) : showRow();
}

void SelectBarController::ScrollToStart() {
  // Speed left over from a flick would otherwise carry the list away from the start again.
  Scrollbar->velocity = {};
  Scrollbar->SetNormalizedPosition({0, 0});
}

void SelectBarController::ShowPowerPanel(bool open) {
  PowerPanel->SetActive(open);
  selectedButtonsPower->ShowSelected(open);
}

void SelectBarController::ShowRopePanel(bool open) {
  RopePanel->SetActive(open);
  selectedButtonsRope->ShowSelected(open);
}

void SelectBarController::ChoisePowerPanelOpen() {
  ShowPowerPanel(!PowerPanel->IsActiveSelf());
  // Closing ends here; only opening has to clear away the rope panel and the background chooser.
  if (!PowerPanel->IsActiveSelf()) return;
  DisableRopePanel();
  ChoiseBackgroundModule::Instance()->Hide();
}

void SelectBarController::ChoiseRopePanelOpen() {
  ShowRopePanel(!RopePanel->IsActiveSelf());
  if (!RopePanel->IsActiveSelf()) return;
  DisablePowerPanel();
  ChoiseBackgroundModule::Instance()->Hide();
}

void SelectBarController::ShowChoseBackGround() {
  DisablePowerPanel();
  DisableRopePanel();
}

void SelectBarController::OpenPowerPanel() {
  constexpr float kShallowWater = 0.2F;
  // Opens outright where the button toggles, so a repeated call leaves the panel open.
  ShowPowerPanel(true);
  DisableRopePanel();
  SlideWater->SetActive(true);
  PowerManager::Instance()->waterUpdater->waterLevel->SetValue(kShallowWater);
}

void SelectBarController::OnActiveTitan(TitanController* titan) {
  // While one titan has the popup, further calls are ignored until EndActiveTitan clears the flag.
  if (isActiveTitan) return;
  ShowTitanPopup(true);
  popupActiveTitan->Active(titan);
}

void SelectBarController::EndActiveTitan() {
  if (!isActiveTitan) return;
  // UnActive runs while the popup's object is still active, the reverse of OnActiveTitan, which
  // activates the object before it calls Active.
  popupActiveTitan->UnActive();
  ShowTitanPopup(false);
}

void SelectBarController::ShowTitanPopup(bool show) {
  isActiveTitan = show;
  popupActiveTitan->object().SetActive(show);
  UiHidenTitan->SetActive(!show);
}

void SelectBarController::OnTitanUlti() { popupActiveTitan->OnTitanUlti(); }

void SelectBarController::EndTitanUlti() { popupActiveTitan->EndTitanUlti(); }

void SelectBarController::SetupCustomControl(bool arm, bool attack, bool attack2, bool transfer) {
  popupActiveTitan->SetupCustomControl(arm, attack, attack2, transfer);
}
