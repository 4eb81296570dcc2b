/*
 * Plays either sandbox through its item bar and one finger. Placing an item selects it, taps the
 * world and learns from the bar's spawn event what appeared. Grab, DragTo and Release share finger
 * 0 and belong in that order. `plovik_` decides how the scene is quietened and where and when
 * Place taps.
 */
#include "support/sandbox.h"

#include "controls/kelmar/item_bar_controller.h"
#include "controls/tutorial.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "shell/ads/ads_intergration.h"

using namespace engine;
using controls::ItemBar;

Sandbox::Sandbox(TestScene scene, harness::GameOptions options)
    : TestGame(std::move(options)), plovik_(scene == kPlovik) {
  UpgradeDataManager::SaveListToPlayerPrefs(UpgradeDataManager::Instance()->ItemKMLock, "Item_KM_Active");
  prefs::SetInt("NewCharacterKM", 1);  // No offer of a titan covers the corner.
  Load(scene);
  Wait(0.2F);  // The Plovik bar opens its first tab.
  if (plovik_) {
    FindFirst<controls::Tutorial>()->CloseTut();
  } else {
    Kelmar::ItemBarController::Instance()->maxCharacterAutoSpawn = 0;
    AdsIntergration::Instance()->CanShowInter = false;
    for (const auto& cell : FindAll<controls::ItemCell>(Search::kAll)) cell->object().SetActive(true);
  }
}

std::vector<controls::Item> Sandbox::Items() const {
  std::vector<controls::Item> items;
  for (const auto& tab : ItemBar::Current()->ItemCategories) {
    items.insert(items.end(), tab->entries.begin(), tab->entries.end());
  }
  return items;
}

void Sandbox::Pick(const std::string& itemName) {
  const auto items = Items();
  const auto item = std::ranges::find(items, itemName, &controls::Item::itemName);
  if (item == items.end()) throw std::runtime_error("the item bar has no " + itemName);

  const auto bar = ItemBar::Current();
  // An item carries the index of its tab, and `at` throws if there is no such tab.
  const auto tab = bar->ItemCategories.at(item->itemCategories);
  if (bar->currentCategories != tab) Press(tab->button->object().name);
  if (bar->slectedItem.itemName != itemName) Press(itemName);
}

Ref<Object> Sandbox::TapAt(Vec2 point) {
  Ref<Object> spawned;
  const auto bar = ItemBar::Current();
  // The handler writes to a local variable, so it has to be removed before the return. If one tap
  // spawns several objects, the last is kept.
  bar->OnItemSpawned.Add(bar, [&spawned](const controls::Item&, Object* object) { spawned = object; });
  Tap(Screen(point));
  bar->OnItemSpawned.Remove(bar);
  return spawned;
}

Ref<Object> Sandbox::Place(const std::string& itemName, Vec2 point) {
  Pick(itemName);
  if (!plovik_) Wait(0.3F);  // Two quick taps would be a double tap.
  // In Plovik the tap goes one unit above the target: for (2, 2) it lands on (2, 3), which must be
  // in view too.
  return TapAt(plovik_ ? point + kUp : point);
}

void Sandbox::Grab(Vec2 point) {
  Down(0, Screen(point));
  Wait(0.3F);
}

void Sandbox::DragTo(Vec2 point, float seconds) { Glide(0, Screen(point), seconds); }

void Sandbox::Release() {
  Up(0);
  RunFrames(2);
}
