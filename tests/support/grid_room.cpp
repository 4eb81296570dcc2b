/*
 * Drives the grid room by pressing its buttons and tapping world points, while walkers and the
 * set-up go straight through the game's own objects. Placing finds the level in the catalogue,
 * presses its tab and cell, taps just inside the chosen side, and compares the placed items before
 * and after the tap. The constructor leaves the room loaded and emptied, which the other methods
 * build on.
 */
#include "support/grid_room.h"

#include "body/grid/body_path.h"
#include "body/grid/body_path_state.h"
#include "engine/storage/preferences.h"
#include "fighters/grid/ragdoll_controller.h"
#include "gridsandbox/auto_placement_controller.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "support/adverts.h"

using namespace engine;

std::vector<localization> GridLevel::Sides() const {
  std::vector<localization> sides;
  for (const Localization& variant : Data().Localizations) sides.push_back(variant.position);
  return sides;
}

GridRoom::GridRoom(harness::GameOptions options) : TestGame(std::move(options)) {
  // Both are stored before the scene loads, so that it starts with them already set.
  prefs::SetInt("HAS_SHOW_TUTORIAL", 1);
  prefs::SetInt("NewCharacter", 1);
  Load(kGridRoom);
  FindFirst<AutoPlacementController>()->Remove();
  SpawnItemController::Instance()->AutoCreatUnit = false;
  adverts::SuppressInterstitials();
  RunFrames(1);
  Clear();
}

void GridRoom::OwnEverything() {
  UpgradeDataManager::Instance()->dataPackage = {};
  UpgradeDataManager::Instance()->ListItemReward.clear();
}

std::vector<GridLevel> GridRoom::Catalogue() {
  std::vector<GridLevel> levels;
  for (int tab = 0; tab < GameManager::kTabCount; ++tab) {
    for (const ItemHandle& item : GameManager::Instance()->Catalogue(tab)) {
      for (int index = 0; index < std::ssize(item->Levels); ++index) levels.push_back({item, index, tab});
    }
  }
  return levels;
}

GridLevel GridRoom::Level(const std::string& name) {
  for (const GridLevel& level : Catalogue()) {
    if (level.Name() == name) return level;
  }
  throw std::runtime_error("no grid item has a level named " + name);
}

void GridRoom::Pick(const std::string& levelName) {
  // An unknown name throws in `Level`, before anything is pressed.
  Press(SelectBarController::Instance()->selectedButtons.at(Level(levelName).tab)->object().name);
  Press(levelName);
}

Ref<ItemSceneController> GridRoom::TapAt(Vec2 point) {
  // Taken before the tap, so that an item which was there already is not mistaken for the new one.
  const std::vector<Ref<ItemSceneController>> before = FindAll<ItemSceneController>();
  Tap(Screen(point));
  for (const auto& placed : FindAll<ItemSceneController>()) {
    if (std::ranges::find(before, placed) == before.end()) return placed;
  }
  return nullptr;
}

Vec2 GridRoom::PointOn(localization side, float along) {
  constexpr float kInset = 0.85F;
  // Indexed by the numeric value of the side, so the order here must match the enum. With `along`
  // at 0 the ceiling's point is (0, 2.85), the floor's (0, -3.45), and the walls' (-7.15, 0) and
  // (7.15, 0).
  const Vec2 points[] = {{along, 0},
                         {along, kCeiling - kInset},
                         {along, kFloor + kInset},
                         {kInset - kWall, along},
                         {kWall - kInset, along}};
  return points[static_cast<int>(side)];
}

Ref<ItemSceneController> GridRoom::Place(const std::string& levelName, localization side, float along) {
  Pick(levelName);
  return TapAt(PointOn(side, along));
}

Ref<RagdollController> GridRoom::AddWalker(Vec2 point, const std::string& item) {
  const auto spawner = SpawnItemController::Instance();
  const auto placed = spawner->CreatItemAuto(ItemHandle::Named(item), spawner->grid->WorldToCell(point));
  if (!placed) throw std::runtime_error("there is no room for a walker there");
  RunFrames(1);
  return placed->GetInTree<RagdollController>();
}

void GridRoom::SetEditing(bool editing) {
  // One button switches both ways: pressed while the room is already in the wanted phase, it would
  // leave it.
  if (GameManager::IsEditing() != editing) Press("PlayPause");
}

void GridRoom::Clear() {
  for (const auto& placed : FindAll<ItemSceneController>()) placed->object().Destroy();
  RunFrames(1);
}

int GridRoom::LimbHealth() {
  int total = 0;
  for (const auto& limb : FindAll<BodyPath>()) total += limb->currentState->curentHealth();
  return total;
}
