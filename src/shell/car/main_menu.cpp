/*
 * Drives the car mode's menu on top of the saved selections, purchases and money. A tap highlights
 * an entry first, and then either saves it as the selection or leads to an offer, so the
 * highlighted entry can differ from the stored one while an offer is open. Buying writes the saves
 * and then redraws the locks and the balance from them. Starting a run plays the fade-out, and the
 * end of that clip loads the scene.
 */
#include "shell/car/main_menu.h"

#include <fmt/format.h>

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/frame.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/car/car_mode_manager.h"
#include "shell/car/saved_keys.h"
#include "shell/loadscene_controller.h"

using namespace engine;
namespace keys = car::keys;

namespace {

// The page numbers index `kPages`, `Contents` and `tabMarks` alike, so all of them keep stages
// first and vehicles second.
constexpr int kStagePage = 0;
constexpr int kVehiclePage = 1;
constexpr int kEntryForSale = 1;
constexpr int kStartingMoney = 5000;

struct PageKeys {
  const char* selection;
  const char* bought;
};
constexpr std::array<PageKeys, 2> kPages{{{keys::kStage, keys::kMars}, {keys::kVehicle, keys::kMotorcycle}}};

// Entry 0 needs no save. Entry 1 depends on its page's purchase flag, and any other number, such
// as 2 or -1, is not owned.
bool IsOwned(int page, int entry) {
  return entry == 0 || (entry == kEntryForSale && prefs::GetInt(kPages.at(page).bought) != 0);
}

}  // namespace

void MainMenu::Describe(Class<MainMenu>& c) {
  c.Field("scrollView", &MainMenu::scrollView)
      .Field("purchaseUI", &MainMenu::purchaseUI)
      .Field("offerText", &MainMenu::offerText)
      .Field("fadeOut", &MainMenu::fadeOut)
      .Field("Contents", &MainMenu::Contents, AtLeast{kPages.size()})
      .Field("tabMarks", &MainMenu::tabMarks, AtLeast{kPages.size()})
      .Field("Stages", &MainMenu::Stages, AtLeast{kEntryForSale + 1})
      .Field("Vehicles", &MainMenu::Vehicles, AtLeast{kEntryForSale + 1})
      .Field("moneyText", &MainMenu::moneyText)
      .Field("cantBuyText", &MainMenu::cantBuyText)
      .Field("audio", &MainMenu::audio)
      .Field("selectedMenuIndex", &MainMenu::selectedMenuIndex)
      .Field("selectedIndex", &MainMenu::selectedIndex)
      .Operation("MenuChange", &MainMenu::MenuChange)
      .Operation("SelectEntry", &MainMenu::SelectEntry)
      .Operation("SaveSelectedData", &MainMenu::SaveSelectedData)
      .Operation("Purchase", &MainMenu::Purchase)
      .Operation("CancelPurchase", &MainMenu::CancelPurchase)
      .Operation("GameStart", &MainMenu::GameStart)
      .Operation("GoHome", &MainMenu::GoHome);
}

void MainMenu::OnStart() {
  // The stage key doubles as the mark of a first visit. The loop below writes it, so the starting
  // money is given once.
  if (!prefs::Has(keys::kStage)) {
    for (const char* key : {keys::kStage, keys::kMars, keys::kCave, keys::kMotorcycle}) prefs::SetInt(key, 0);
    prefs::SetInt(keys::kMoney, kStartingMoney);
  }
  LoadData();
  MenuChange(kVehiclePage);
}

void MainMenu::LoadData() {
  for (const int page : {kStagePage, kVehiclePage}) {
    for (int entry = 0; entry < std::ssize(EntriesOf(page)); ++entry) {
      EntriesOf(page)[entry]->Child("lock")->SetActive(!IsOwned(page, entry));
    }
  }
  moneyText->text = std::to_string(prefs::GetCount(keys::kMoney));
}

void MainMenu::MenuChange(int index) {
  // An entry that is for sale blocks the change of page and brings up its offer. The check passes
  // on start as long as `selectedIndex` has its default of 0.
  if (IsForSale()) {
    Offer();
    return;
  }
  scrollView->content = Contents.at(index);
  // Has to be set before the stored entry is looked up, since that lookup and `content()` both go
  // by the current page.
  selectedMenuIndex = index;
  for (const int page : {kStagePage, kVehiclePage}) {
    Contents.at(page)->object().SetActive(page == index);
    tabMarks.at(page)->SetActive(page == index);
  }
  Highlight(StoredIndex());
  const auto last = static_cast<float>(content().size() - 1);
  // Scrolls in proportion to the entry's place: entry 1 of 5 gives 1 / 4 = 0.25.
  scrollView->SetNormalizedPosition({InverseLerp(0, last, static_cast<float>(selectedIndex)), 0});
}

void MainMenu::SelectEntry(int index) {
  // The ownership test reads the highlighted entry, so the highlight has to move first.
  Highlight(index);
  if (CheckPurchased()) {
    SaveSelectedData(index);
  } else {
    Offer();
  }
}

void MainMenu::SaveSelectedData(int index) { prefs::SetInt(kPages.at(selectedMenuIndex).selection, index); }

bool MainMenu::CheckPurchased() const { return IsOwned(selectedMenuIndex, selectedIndex); }

void MainMenu::Purchase() {
  // Once bought, the entry is no longer for sale, so a second tap on the button costs nothing.
  if (!IsForSale()) return;
  const int money = prefs::GetCount(keys::kMoney);
  if (money < Price()) {
    Warn("Not enough coins!");
    return;
  }
  prefs::SetInt(kPages.at(selectedMenuIndex).bought, 1);
  prefs::SetInt(keys::kMoney, money - Price());
  // A bought entry also becomes the selection, and closing the menu afterwards keeps it.
  SaveSelectedData(selectedIndex);
  audio->Play();
  purchaseUI->SetActive(false);
  LoadData();
}

void MainMenu::CancelPurchase() {
  purchaseUI->SetActive(false);
  // The stored entry is an owned one, so after this the pages can be changed again.
  Highlight(StoredIndex());
}

void MainMenu::GameStart() {
  if (CheckPurchased()) {
    // The scene is not loaded here: `ImpactBehavior` does it when the clip ends.
    fadeOut->SetTrigger("FadeOut");
  } else {
    Offer();
  }
}

void MainMenu::GoHome() { LoadsceneController::Instance()->LoadScene(SceneIndexOf("Start")); }

const std::vector<Ref<Object>>& MainMenu::EntriesOf(int page) const { return page == kStagePage ? Stages : Vehicles; }

bool MainMenu::IsForSale() const { return selectedIndex == kEntryForSale && !CheckPurchased(); }

int MainMenu::Price() const {
  // The label on the entry is the source of the price, so its text must begin with a whole number;
  // `std::stoi` throws when it finds none.
  return std::stoi(content().at(selectedIndex)->Descendant("price")->Get<ui::Text>()->text);
}

int MainMenu::StoredIndex() const {
  // An entry out of range is not owned either.
  const int stored = prefs::GetCount(kPages.at(selectedMenuIndex).selection);
  // A stored entry that is not owned falls back to the free entry 0.
  return IsOwned(selectedMenuIndex, stored) ? stored : 0;
}

// Moves the marks and `selectedIndex` but saves nothing, which lets an offer be cancelled.
void MainMenu::Highlight(int index) {
  selectedIndex = index;
  for (int entry = 0; entry < std::ssize(content()); ++entry) {
    content()[entry]->Child("selected")->SetActive(entry == index);
  }
}

void MainMenu::Offer() {
  // Entries from 2 on end up here: a warning is shown and the highlight returns to the stored
  // entry, so no price is read for them.
  if (!IsForSale()) {
    Warn("Not for sale");
    Highlight(StoredIndex());
    return;
  }
  offerText->text = fmt::format("Unlock {} for {} coins?", content().at(selectedIndex)->name, Price());
  purchaseUI->SetActive(true);
}

void MainMenu::Warn(const std::string& text) {
  cantBuyText->text = text;
  cantBuyText->Get<Animator>()->SetTrigger("warning");
}

void ImpactBehavior::OnStart() { Get<Animator>()->onComplete.Add(this, &ImpactBehavior::OnClipEnd); }

void ImpactBehavior::OnClipEnd() {
  // The handler also hears other clips end, so the name is checked before leaving the menu.
  if (Get<Animator>()->CurrentClip() == "FadeOut") LoadScene(CarModeManager::kSceneName);
}
