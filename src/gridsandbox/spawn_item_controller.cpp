/*
 * Places items on the side grids and moves those already placed. Selecting an item stores it with
 * its level and side maps; a tap then tries candidate cells in order until one fits. Dragging
 * borrows the same selection and maps for the moved item, follows the finger each frame, and
 * settles or rolls back when the move ends. Placed characters are listed so that their number can
 * be capped and topped up automatically. Selection and maps must change together, since taps and
 * drags read both.
 */
#include "gridsandbox/spawn_item_controller.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/interactor_controller.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/screens/trash_bin.h"
#include "gridsandbox/toast_message.h"
#include "gridsandbox/touch_event_manager.h"
#include "shell/sound_player.h"

using namespace engine;

namespace {

/// Placing it also brings up the water that it needs.
constexpr int kWaterCreatureID = 55;
constexpr int kFewCharacters = 2;
constexpr Color kGridGreen{0, 1, 0};

// The casts cut towards zero, so (-1.5, 2.7) becomes (-1, 2).
Cell ToCell(Vec2 coordinates) { return {static_cast<int>(coordinates.x), static_cast<int>(coordinates.y)}; }

void ForEachRagdoll(const std::vector<Ref<ItemSceneController>>& characters, void (RagdollController::*action)()) {
  for (const auto& placed : characters) {
    // Skips entries whose item is gone and items that carry no ragdoll.
    if (const auto walker = placed ? placed->GetInTree<RagdollController>() : nullptr) ((*walker).*action)();
  }
}

}  // namespace

void SpawnItemController::Describe(Class<SpawnItemController>& c) {
  using Self = SpawnItemController;
  // The side grids need an entry for each side, because SideMaps indexes them by side.
  c.Field("WorldGridSize", &Self::WorldGridSize)
      .Field("grid", &Self::grid)
      .Field("localizationGrids", &Self::localizationGrids, AtLeast{kSideCount})
      .Field("sceneItemController", &Self::sceneItemController)
      .Field("spawnEffects", &Self::spawnEffects)
      .Field("maxSpawnDistance", &Self::maxSpawnDistance)
      .Field("maxRangeFit", &Self::maxRangeFit, Within{0, 32})
      .Field("currentSelected", &Self::currentSelected)
      .Field("maxCharacter", &Self::maxCharacter)
      .Readout("currentCharacter", &Self::currentCharacter)
      .Field("AutoCreatUnit", &Self::AutoCreatUnit)
      .Field("TimeSpawnRagdollAuto", &Self::TimeSpawnRagdollAuto)
      .Field("ragdoll", &Self::ragdoll, AtLeast{0})
      .Field("PosSpawnRagdollAutoLeft", &Self::PosSpawnRagdollAutoLeft)
      .Field("PosSpawnRagdollAutoRight", &Self::PosSpawnRagdollAutoRight)
      .Operation("SetSelected", &Self::SetSelected)
      .Operation("SetUnSelected", &Self::SetUnSelected)
      .Operation("CharacterFreeze", &Self::CharacterFreeze)
      .Operation("CharacterSkeletonBody", &Self::CharacterSkeletonBody);
}

void SpawnItemController::OnInitialize() {
  const auto touches = TouchEventManager::Instance();
  touches->FirstPointSingleClick.Add(this, &SpawnItemController::SingleClicked);
  touches->FirstPointUp.Add(this, &SpawnItemController::FirstPointUp);
  touches->SinggleClickSimulateClicked.Add(this, &SpawnItemController::SingleClickSimulated);
  MainActionController::Instance()->ChangeAction.Add(this, &SpawnItemController::ChangeAction);
}

// Gates only the placing of items by tap; a drag in progress does not consult it.
void SpawnItemController::ChangeAction(ACTION action) { IsActiveBehavior = action == ACTION::Spawn; }

void SpawnItemController::OnFrame() {
  DropRagdolls();
  // A move without an item means that the item disappeared in mid-drag, so the move is wound up
  // here without waiting for the finger to lift.
  if (moving) currentItemController ? FollowFinger() : EndMove();
}

Cell SpawnItemController::NearestCell(Vec2 point) const {
  // The half-cell shift moves the point at which a dragged item jumps to the next cell: with
  // WorldGridSize 1, (2.6, 3.2) is looked up as (3.1, 3.7). Taps are looked up unshifted.
  return grid->WorldToCell(point + Vec2{WorldGridSize, WorldGridSize} / 2);
}

// --- Selecting ---

void SpawnItemController::SetSelected(const ItemHandle& item, int level) {
  // Must come before the new selection is stored, because EndMove clears the current one.
  if (moving) EndMove();
  currentSelected = item;
  currentLevelSelected = level;
  SetGridIndex();
  EnableVisalization();
  OnItemSelected.Invoke(item, level);
  MainActionController::Instance()->ChangeMainAction(ACTION::Spawn);
}

void SpawnItemController::SetUnSelected() {
  currentSelected = {};
  DisableLocalization();
  MainActionController::Instance()->ChangeMainAction(ACTION::None);
}

void SpawnItemController::SetGridIndex() {
  // Has to follow each change of the selected item or level; otherwise hovering and tapping would
  // use the sides of the previous one.
  currentMaps = {currentSelected->Levels.at(currentLevelSelected), localizationGrids};
}

void SpawnItemController::EnableVisalization() {
  // Switches off all side grids, not just the offered ones, since currentMaps may already belong
  // to another level than the grids still showing.
  DisableLocalization();
  for (const auto& offered : currentMaps.Entries()) offered.map->SetEnabled(true);
  fadeColor = Run(FadeGrids());
}

void SpawnItemController::DisableLocalization() {
  fadeColor.Stop();
  for (const auto& map : localizationGrids) map->SetEnabled(false);
}

Routine SpawnItemController::FadeGrids() {
  // Alpha falls by the seconds passed, so the grids fade out over about one second.
  for (float alpha = 1; alpha > 0; alpha -= FrameTime()) {
    for (const auto& offered : currentMaps.Entries()) offered.map->color = kGridGreen.WithAlpha(alpha);
    co_await NextFrame();
  }
  DisableLocalization();
}

// --- Placing ---

void SpawnItemController::SingleClicked(Vec2 pos) {
  if (!TouchEventManager::Instance()->lastClickOnUI) SingleClickSimulated(pos);
}

void SpawnItemController::SingleClickSimulated(Vec2 pos) {
  if (!currentSelected || !IsActiveBehavior || InteractorController::Instance()->holding) return;
  CreatItemAtPosition(TouchEventManager::GetWorldPos(pos));
}

void SpawnItemController::CreatItemAtPosition(Vec2 point) {
  // At the limit the longest-standing character makes way: with maxCharacter 5 and five present,
  // the front of the list is destroyed. Entries already gone are dropped first, so that the front
  // is a live one, and the list may turn out empty when the limit is 0.
  if (currentSelected->categories == ItemCategories::Character && currentCharacter() >= maxCharacter) {
    EraseGone(CharacterItemObjects);
    if (!CharacterItemObjects.empty()) {
      CharacterItemObjects.front()->object().Destroy();
      CharacterItemObjects.erase(CharacterItemObjects.begin());
    }
  }
  const auto bar = SelectBarController::Instance();
  if (currentSelected->itemID == kWaterCreatureID) bar->OpenPowerPanel();
  if (moving) return;

  const Cell cell = grid->WorldToCell(point);
  // The candidates run from nearest to farthest within maxSpawnDistance, so the item lands on the
  // closest cell that fits and not necessarily on the one tapped.
  if (!CreatItem(currentSelected, currentLevelSelected, cell, currentMaps.GetNearlestList(cell, maxSpawnDistance))) {
    ToastMessage::Instance()->Log("Invalid Location!");
    EnableVisalization();
  }
  SoundPlayer::Instance()->PlaySoundSpawn();
  PuffAt(point);
  bar->HiddenContent(false);
}

void SpawnItemController::PuffAt(Vec2 point) {
  spawnEffects->object().SetPosition(point);
  spawnEffects->Play();
}

Ref<ItemSceneController> SpawnItemController::CreatItemAuto(const ItemHandle& item, Cell cell) {
  std::vector<Cell> candidates;
  // Each ring is a full square, so cells near the centre come first and recur in later rings. A
  // maxRangeFit of 3 gives 1 + 9 + 25 = 35 candidates within two cells of the target; 0 still
  // tries the target itself.
  for (int ring = 0; ring < std::max(maxRangeFit, 1); ++ring) {
    for (int x = -ring; x <= ring; ++x) {
      for (int y = ring; y >= -ring; --y) candidates.push_back(cell + Cell{x, y});
    }
  }
  return CreatItem(item, 0, cell, candidates);
}

Ref<ItemSceneController> SpawnItemController::CreatItem(const ItemHandle& item, int level, Cell target,
                                                        const std::vector<Cell>& candidates) {
  const grid::SideMaps maps(item->Levels.at(level), localizationGrids);
  // The item is created before a place is known, because the checks below need its footprint and
  // its own overlap test.
  const auto placed = Instantiate(sceneItemController, grid->CellToWorld(target))->Get<ItemSceneController>();
  placed->Setup(item, level, {target.x, target.y});
  placed->SetVisible(false);
  for (const Cell cell : candidates) {
    // The side is set before the area is checked, so that the footprint tested is the one for that
    // side. A cell without a side fails ValidDrag.
    if (const auto side = maps.GetCurrentHoverGrid(cell)) placed->SetDirection(*side);
    const Vec2 position = grid->CellToWorld(cell);
    // The overlap test takes the position as an argument because the item has not been moved there
    // yet.
    if (!maps.ValidDrag(cell, placed->currentLocalization.requireArea) || placed->IntersecOther(position)) continue;
    placed->object().SetPosition(position);
    Enlist(*placed);
    return placed;
  }
  // No candidate fitted, or there were none: the trial item is removed, and callers must expect
  // null.
  placed->object().Destroy();
  return nullptr;
}

// Runs only once a place is found, so rejected trials never reach the bin or the character list.
void SpawnItemController::Enlist(ItemSceneController& placed) {
  TrashBin::Instance()->AddDeleteElement(&placed.object());
  placed.PlacementCompleted();
  if (placed.m_currentItem->categories == ItemCategories::Character) CharacterItemObjects.emplace_back(&placed);
  if (placed.m_currentItem->categories == ItemCategories::Titan) {
    // Only one titan stands at a time; a new one replaces the last.
    if (CurrentTitan) CurrentTitan->object().Destroy();
    CurrentTitan = &placed;
  }
}

// --- Characters ---

int SpawnItemController::currentCharacter() const {
  // Destroyed characters can linger in the list as empty references, so its size would overstate
  // the number.
  return static_cast<int>(std::ranges::count_if(CharacterItemObjects, [](const auto& placed) { return !!placed; }));
}

void SpawnItemController::ForgetCharacter(const ItemSceneController* placed) {
  std::erase_if(CharacterItemObjects, [placed](const auto& listed) { return !listed || listed == placed; });
}

void SpawnItemController::CharacterFreeze() { ForEachRagdoll(CharacterItemObjects, &RagdollController::Freeze); }

void SpawnItemController::CharacterSkeletonBody() {
  ForEachRagdoll(CharacterItemObjects, &RagdollController::SkeletonBody);
}

void SpawnItemController::DropRagdolls() {
  // The timer holds its value while more than two characters stand, and the wait resumes from
  // there.
  if (!AutoCreatUnit || ragdoll.empty() || currentCharacter() > kFewCharacters) return;
  _timer += FrameTime();
  if (_timer <= TimeSpawnRagdollAuto) return;
  // Reset before the attempt, so a drop that finds no place waits a full interval before the next.
  _timer = 0;
  const Vec2 drop = RandomInt(0, 2) == 1 ? PosSpawnRagdollAutoRight : PosSpawnRagdollAutoLeft;
  if (const auto dropped = CreatItemAuto(RandomEntry(ragdoll), ToCell(drop))) PuffAt(dropped->Position());
}

// --- Moving ---

void SpawnItemController::SetMoveObject(ItemSceneController& placed) {
  InteractorController::Instance()->ClearHold();
  moving = true;
  currentItemController = &placed;
  // The moved item becomes the selection so that currentMaps offers its sides; EndMove clears it
  // again.
  currentSelected = placed.m_currentItem;
  currentLevelSelected = placed.currentLevel;
  placed.SetVisible(true);
  SetGridIndex();
  OnItemSelected.Invoke({}, 0);
  TrashBin::Instance()->TrashOpen();
  // Called at once, because validMove starts out false and a lift before the next frame would
  // otherwise roll the item back.
  FollowFinger();
}

void SpawnItemController::FollowFinger() {
  // Restarting the fade each frame keeps the grids bright for as long as the move lasts.
  EnableVisalization();
  const auto touches = TouchEventManager::Instance();
  // With no finger down, the item keeps its last position and verdict.
  if (!touches->firstPointIsTouchDown) return;
  ItemSceneController& moved = *currentItemController;
  const Cell hovered = NearestCell(touches->firstPointInWorldPoint() + moved.currentOffset);
  // The side must be set before Seated, which searches only cells of the item's current side.
  if (const auto side = currentMaps.GetCurrentHoverGrid(hovered)) moved.SetDirection(*side);
  const Cell cell = Seated(hovered);
  moved.object().SetPosition(grid->CellToWorld(cell));
  validMove = currentMaps.ValidDrag(cell, moved.currentLocalization.requireArea) && !moved.IntersecOther();
  moved.UpdateValid(validMove);
}

// Looks for a fitting cell across the surface: along x for the side walls, along y otherwise. With
// a maxSpawnDistance of 3 the offsets tried are 0, 1, -1, 2 and -2. If none fits, the cell comes
// back unchanged and FollowFinger judges it.
Cell SpawnItemController::Seated(Cell cell) const {
  const localization side = currentItemController->Side();
  const bool onWall = side == localization::left || side == localization::right;
  for (int distance = 0; static_cast<float>(distance) < maxSpawnDistance; ++distance) {
    for (const int step : {distance, -distance}) {
      const Cell tried = cell + (onWall ? Cell{step, 0} : Cell{0, step});
      if (currentMaps.GetCurrentHoverGrid(tried) == side &&
          currentMaps.ValidDrag(tried, currentItemController->currentLocalization.requireArea)) {
        return tried;
      }
    }
  }
  return cell;
}

void SpawnItemController::FirstPointUp(Vec2 /*pos*/) {
  if (!moving) return;
  // An item whose drag was taken away goes back to where it stood, and is not dropped, in the bin or elsewhere.
  const bool cancelled = TouchEventManager::Instance()->liftCancelled;
  if (cancelled) validMove = false;
  if (currentItemController && TrashBin::Instance()->OnTrash && !cancelled) {
    // Taken off the list before it is destroyed, so that the character count drops at once.
    ForgetCharacter(currentItemController);
    currentItemController->object().Destroy();
  }
  EndMove();
}

void SpawnItemController::EndMove() {
  if (currentItemController) {
    // The doomed test keeps an item just dropped in the bin from being rolled back. validMove is
    // read here, so it may be cleared only afterwards.
    if (!validMove && !currentItemController->IsDoomed()) currentItemController->RollBack();
    currentItemController->SetVisible(false);
    currentItemController->UnTrackingObject();
  }
  moving = validMove = false;
  currentItemController = nullptr;
  TrashBin::Instance()->TrashClose();
  if (currentSelected) SetUnSelected();  // The item went, or play resumed, in mid-drag.
}
