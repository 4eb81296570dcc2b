/*
 * Spawns the selected item where the player taps, or erases there while the erase toggle is on.
 * The bar works only in the `Spawn` mode: selecting a tab announces that mode, and any other mode
 * clears the tab. Clearing announces nothing, which keeps the two from calling each other without
 * end. Items report themselves through `AddItem` to a table kept per run, and `LimitReached`
 * consults it before a spawn.
 */
#include "controls/plovik/item_bar_controller.h"

#include <map>

#include "controls/hud.h"
#include "controls/sandbox_references.h"
#include "controls/toast.h"
#include "controls/touch_dispatcher.h"
#include "engine/per_run.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"
#include "shell/ads/native_ad_handler.h"
#include "shell/ads/native_ads_item.h"

using namespace engine;
using namespace controls;

namespace Plovik {
namespace {

constexpr float kFirstTabDelay = 0.1F;
/// Items appear below the finger, where it does not cover them.
constexpr Vec2 kSpawnOffset{0, -1};
constexpr size_t kMostNames = 500;
constexpr int kMostOfOneName = 25;
constexpr int kCellsPerAdvertisement = 4;

/// Live items by name. A name stays once it was entered.
struct ItemCountDict : std::map<std::string, int> {};

}  // namespace

void ItemBarController::Describe(Class<ItemBarController>& c) {
  c.Base<ItemBar>()
      .Field("nativeAdsItems", &ItemBarController::nativeAdsItems)
      .Field("flipButton", &ItemBarController::flipButton)
      .Field("IsFlip", &ItemBarController::IsFlip);
}

void ItemBarController::OnStart() {
  ItemBar::OnStart();
  MainActionController::Instance()->ChangeAction.Add(this, &ItemBarController::OnChangeController);
  flipButton->SetupButton([this] { FlipXClick(); });
  After(kFirstTabDelay, [this] { SelectDf(); });
}

void ItemBarController::AddItem(const std::string& id, int count) {
  auto& live = PerRun<ItemCountDict>();
  // Taking away a name that was never entered is ignored; an entry made for it would count toward
  // `kMostNames`.
  if (id.empty() || (count <= 0 && !live.contains(id))) return;
  // The count stops at 0, so one removal too many does not make room for an extra item later.
  live[id] = std::max(live[id] + count, 0);
}

int ItemBarController::LiveCount(const std::string& id) {
  const auto& live = PerRun<ItemCountDict>();
  return live.contains(id) ? live.at(id) : 0;
}

void ItemBarController::ClearSelected() {
  ItemBar::ClearSelected();
  SetErase(false);
}

void ItemBarController::SetSelect(ItemTab* select) {
  if (select != nullptr) MainActionController::Instance()->ChangeMainAction(ACTION::Spawn);
  ItemBar::SetSelect(select);
  if (currentCategories) MoveAdvertisementsInto(*currentCategories->contextTransform);
}

void ItemBarController::SelectDf() {
  // A tab the player opened during the short delay at the start is kept.
  if (!currentCategories) ItemCategories.front()->Select();
}

void ItemBarController::FlipXClick() {
  IsFlip = !IsFlip;
  flipButton->ShowSelected(IsFlip);
  ItemCategories.front()->SetFlip(IsFlip);
}

void ItemBarController::MoveAdvertisementsInto(Object& list) const {
  // All cells first go to the end, which leaves the ordinary items in their own order in front
  // before any slot is worked out.
  for (const auto& cell : nativeAdsItems) {
    cell->object().SetParent(&list, false);
    cell->object().SetSiblingIndex(static_cast<int>(list.Children().size()));
  }
  for (int count = 0; const auto& cell : nativeAdsItems) {
    if (cell->handle) cell->handle->RegisterObject(*cell);  // It went blank when its last list closed.
    // Filled cells take index 3, then 7, then 11, so three items stand before each. Going upwards
    // matters, as a later insertion does not shift the earlier cells.
    if (cell->content->IsActiveSelf()) cell->object().SetSiblingIndex(++count * kCellsPerAdvertisement - 1);
  }
}

void ItemBarController::OnChangeController(ACTION action) {
  ActiveBeavior = action == ACTION::Spawn;
  if (!ActiveBeavior) SetSelect(nullptr);
}

void ItemBarController::OnSingleClicked(Vec2 pos) {
  if (!ActiveBeavior || TouchDispatcher::Current()->IsTouchOnUI()) return;
  const Vec2 point = TouchDispatcher::GetWorldPos(pos);
  if (EraseObject) {
    // Tapping empty space ends erasing but leaves the bar in the `Spawn` mode.
    if (!EraseAt(point, clickLayerMask)) SetErase(false);
    return;
  }
  if (!HasSelection()) return;

  // An occupied place is refused first, so the limits are not looked at for it.
  const std::string refusal = OverlapPoint(point, clickLayerMask) ? "Invalid location" : LimitReached();
  if (!refusal.empty()) {
    ShowToast(refusal);
    return;
  }
  // Settled before the spawn, so it holds for the tapped item even if spawning changes the
  // selection.
  const bool flipped = IsFlip && slectedItem.IsCharacter();
  const auto ragdoll = SpawnSelected(point + kSpawnOffset)->GetInTree<fighters::Ragdoll>();
  if (flipped && ragdoll) ragdoll->SetDirection(-1);
}

std::string ItemBarController::LimitReached() const {
  if (slectedItem.IsCharacter()) return Hud::Current()->IsFull() ? "LIMIT PLAYER...!" : "";
  // Names outlive their items, so this limits the different names entered in a run. At 501 names
  // even a known one is refused.
  if (PerRun<ItemCountDict>().size() > kMostNames) return "LIMIT ITEMS...!";
  const std::string name = slectedItem.itemPrefap.ObjectName();
  // With 25 alive the next one is refused. Characters do not get here, as the HUD decides for
  // them.
  return LiveCount(name) >= kMostOfOneName ? "LIMIT " + name + "...!" : "";
}

void ItemSelection::OnStart() {
  ItemCell::OnStart();
  if (currentData.newItem) InstantiateUnder(SandboxReferences::Current()->newMark, &object());
}

}  // namespace Plovik
