/*
 * Turns a tap on the world into an erase, a spawn or a refusal, and runs two clocks on each frame:
 * one lets the selection lapse, the other spawns characters unasked. Choosing an item fills the
 * selection clock, and a spawn attempt refills it. A double click drops the selection early. The
 * bar's cells consult the upgrade data to decide whether to hide.
 */
#include "controls/kelmar/item_bar_controller.h"

#include "controls/grab_tool.h"
#include "controls/hud.h"
#include "controls/kelmar/touch_event_manager.h"
#include "controls/toast.h"
#include "engine/physics/queries.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "machines/kelmar/natural_controller.h"

using namespace engine;
using namespace controls;

namespace Kelmar {
namespace {

constexpr float kSelectionSeconds = 5;
constexpr float kAutoSpawnSeconds = 10;
constexpr float kAutoSpawnReach = 5;

// ItemTab::Setup sets index to the entry's place in its list, so places 1 to 3 of the Animal tab
// count as fish and place 0 does not. Reordering that list changes which items match.
bool IsFish(const Item& item) { return item.IsIn(itemCategories::Animal) && item.index >= 1 && item.index <= 3; }

}  // namespace

void ItemBarController::Describe(Class<ItemBarController>& c) {
  c.Base<ItemBar>()
      .Field("PosSpawnAuto", &ItemBarController::PosSpawnAuto)
      .Field("maxCharacterAutoSpawn", &ItemBarController::maxCharacterAutoSpawn)
      .Field("CharacterAutoSpawns", &ItemBarController::CharacterAutoSpawns);
}

void ItemBarController::OnStart() {
  ItemBar::OnStart();
  TouchEventManager::Instance()->OnDoubleClick.Add(this, [this](Vec2) { ClearSelected(); });
}

void ItemBarController::OnFrame() {
  if (selectionDeltaTime > 0) {
    // The clock may end a little below zero; the selection is then cleared on the next frame, as
    // the two branches exclude each other.
    selectionDeltaTime -= FrameTime();
  } else if (HasSelection()) {
    ClearSelected();
  }
  TimeSpawn += FrameTime();
  if (TimeSpawn > kAutoSpawnSeconds) {
    TimeSpawn = 0;
    SpawnAutomatically();
  }
}

void ItemBarController::SetSelect(ItemTab* select) {
  if (select != currentCategories) GrabTool::Current()->ClearHold();
  ItemBar::SetSelect(select);
  OfferInterstitial();
}

void ItemBarController::SetCurrentSelectedItem(const Item& item) {
  GrabTool::Current()->ClearHold();
  ItemBar::SetCurrentSelectedItem(item);
  selectionDeltaTime = kSelectionSeconds;
  NaturalController::Instance()->ClearAllNatural();
}

void ItemBarController::OnSingleClicked(Vec2 pos) {
  if (TouchDispatcher::Current()->IsTouchOnUI()) return;
  const Vec2 point = TouchDispatcher::GetWorldPos(pos);
  if (EraseObject) {
    EraseAt(point, clickLayerMask);
  } else if (!OverlapPoint(point, clickLayerMask)) {
    // With nothing selected the spawn is skipped but OpenList still runs. A spawn refused by the
    // limit leaves the list as it is.
    if (!HasSelection() || TrySpawn(point)) OpenList(nullptr);
  } else if (HasSelection()) {
    ShowToast("Invalid location");
    ClearSelected();
  }
}

bool ItemBarController::TrySpawn(Vec2 position) {
  // Refilled before the limit is checked, so even a refused attempt renews the selection's time.
  selectionDeltaTime = kSelectionSeconds;
  // The copy keeps the checks below on the item that was spawned, even after ClearSelected.
  const Item item = slectedItem;
  if (item.IsCharacter() && Hud::Current()->IsFull()) {
    ShowToast("Limit human!");
    return false;
  }
  SpawnSelected(position);
  if (item.IsIn(itemCategories::Titan)) ClearSelected();
  if (IsFish(item)) NaturalController::Instance()->OnSpawnFish();
  return true;
}

void ItemBarController::SpawnAutomatically() {
  // The default maximum of 0 turns automatic spawning off. An empty list returns here, before
  // RandomEntry has to draw from it.
  if (CharacterAutoSpawns.empty() || std::ssize(Hud::Current()->currentCharacter) >= maxCharacterAutoSpawn) return;
  const Template& character = RandomEntry(CharacterAutoSpawns);
  // PosSpawnAuto gives only the height; x lies between -5 and 5 wherever that object stands.
  Instantiate(character, {RandomFloat(-kAutoSpawnReach, kAutoSpawnReach), PosSpawnAuto->Position().y});
}

void ItemSelection::Setup(Item item, ItemTab& tab) {
  ItemCell::Setup(std::move(item), tab);
  if (!UpgradeDataManager::Exists()) return;
  // Read from currentData because item was moved from in the call above.
  const std::string& name = currentData.itemName;
  if (UpgradeDataManager::Instance()->ItemKMLockHas(name) && !UpgradeDataManager::ItemKMLockHasActive(name)) {
    object().SetActive(false);
  }
}

}  // namespace Kelmar
