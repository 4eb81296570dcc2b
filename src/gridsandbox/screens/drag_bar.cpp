/*
 * Lets the player drag items from a bar into the room. A press on a cell notes its item and level
 * in GameManager; when a drag begins, ItemScrollRect decides whether that item gets selected, and
 * the drag's end clears both the selection and the note. SpawnItemController announces selections
 * back to the cells, which restyle themselves. The placement indicator follows the first touch
 * point on its own.
 */
#include "gridsandbox/screens/drag_bar.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/touch_event_manager.h"

using namespace engine;

void SelectObjectBarItem::Describe(Class<SelectObjectBarItem>& c) {
  using Self = SelectObjectBarItem;
  c.Field("item", &Self::item)
      .Field("level", &Self::level)
      .Field("icon", &Self::icon)
      .Field("background", &Self::background)
      .Field("title", &Self::title)
      .Field("normalSprites", &Self::normalSprites, AtLeast{1})
      .Field("selectedSprites", &Self::selectedSprites, AtLeast{1})
      .Field("stars", &Self::stars)
      .Field("newBadge", &Self::newBadge);
}

void SelectObjectBarItem::OnStart() {
  const LevelItem& shown = item->Levels.at(level);
  icon->sprite = shown.sprt;
  // The level is the index into the sprites, so both sprite lists need an entry for each level
  // that a cell shows.
  background->sprite = normalSprites.at(level);
  title->text = shown.itemLevelNamed;
  for (int star = 0; star < std::ssize(stars); ++star) {
    // Level 0 lights one star and level 2 lights three; a character shows none.
    stars[star]->SetActive(item->categories != ItemCategories::Character && star <= level);
  }
  // The level's name is the key under which a badge is remembered as seen, so levels with the same
  // name would share one badge.
  newBadge->SetActive(item->isNewItem && prefs::GetInt(shown.itemLevelNamed) == 0);
  SpawnItemController::Instance()->OnItemSelected.Add(this, &SelectObjectBarItem::OnItemSelected);
}

// Each started cell hears of each selection, so the same call swells the chosen cell and brings
// the former one back to normal size.
void SelectObjectBarItem::OnItemSelected(const ItemHandle& selected, int selectedLevel) {
  constexpr float kSwollen = 1.15F;
  constexpr float kSwellSeconds = 0.2F;
  const bool chosen = selected == item && selectedLevel == level;
  background->sprite = (chosen ? selectedSprites : normalSprites).at(level);
  // Ends a swell that is still running, which would otherwise pull the scale against the new one.
  KillTweens(object());
  TweenScale(object(), Vec2{1, 1} * (chosen ? kSwollen : 1), kSwellSeconds).Linear();
  // Only the first choice of a badged cell gets past this line, so the preference is written once
  // and not on each selection.
  if (!chosen || !newBadge->IsActiveSelf()) return;
  newBadge->SetActive(false);
  prefs::SetInt(item->Levels.at(level).itemLevelNamed, 1);
}

void ItemDraging::OnPress(const ui::Pointer& /*pointer*/) {
  const auto cell = Get<SelectObjectBarItem>();
  GameManager::Instance()->currentClickedObect = cell->item;
  GameManager::Instance()->currentClickedLevel = cell->level;
}

void ItemScrollRect::OnDragBegin(const ui::Pointer& pointer) {
  constexpr float kSidewaysPixels = 4;
  ScrollView::OnDragBegin(pointer);
  const auto game = GameManager::Instance();
  // Sideways travel since the press tells a pick from a scroll: 3 pixels select the item, while 4
  // or more leave the drag to scrolling alone.
  if (game->currentClickedObect && std::abs(pointer.position.x - pointer.pressPosition.x) < kSidewaysPixels) {
    SpawnItemController::Instance()->SetSelected(game->currentClickedObect, game->currentClickedLevel);
  }
}

void ItemScrollRect::OnDragEnd(const ui::Pointer& pointer) {
  ScrollView::OnDragEnd(pointer);
  SpawnItemController::Instance()->SetUnSelected();
  // Without this a later drag that began off any cell would select the old item again. The level
  // may stay, as it is read only when an item is noted.
  GameManager::Instance()->currentClickedObect = {};
}

void GridPlacementController::Describe(Class<GridPlacementController>& c) {
  c.Field("grid", &GridPlacementController::grid).Field("indicator", &GridPlacementController::indicator);
}

void GridPlacementController::OnFrame() {
  const Cell cell = grid->WorldToCell(TouchEventManager::Instance()->firstPointInWorldPoint());
  // Half a cell is added to reach the middle: with a cellSize of 2 and a cell placed at (4, 6),
  // the indicator stands at (5, 7).
  indicator->SetPosition(grid->CellToWorld(cell) + Vec2{grid->cellSize, grid->cellSize} / 2);
}
