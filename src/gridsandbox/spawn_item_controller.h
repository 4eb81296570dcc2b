#pragma once

#include "core/singleton.h"
#include "engine/scene/event.h"
#include "gridsandbox/side_maps.h"

namespace engine {
class ParticleEmitter;
}
class ItemSceneController;
enum class ACTION;

/// Places the grid room's items on the tile maps of their mount sides, and moves them in the edit phase.
class SpawnItemController : public Singleton<SpawnItemController> {
 public:
  static void Describe(engine::Class<SpawnItemController>& c);

  void OnFrame() override;

  /// Chooses what taps will place, and lights up where it can go.
  void SetSelected(const ItemHandle& item, int level);
  void SetUnSelected();
  /// Places the selected item near a screen point. The first ignores a press that began on the interface.
  void SingleClicked(engine::Vec2 pos);
  void SingleClickSimulated(engine::Vec2 pos);

  /// Places level 0 on or beside that cell, leaving the player's selection alone. None when there is no room.
  engine::Ref<ItemSceneController> CreatItemAuto(const ItemHandle& item, engine::Cell cell);

  /// Lets a placed item follow the finger until that lifts.
  void SetMoveObject(ItemSceneController& placed);
  /// Frees the place under the character cap, if that item has one.
  void ForgetCharacter(const ItemSceneController* placed);
  /// For titans' skills: both act on every placed character.
  void CharacterFreeze();
  void CharacterSkeletonBody();

  /// The nearest point at which an item can stand: a cell's corner.
  engine::Vec2 Snapped(engine::Vec2 point) const { return grid->CellToWorld(NearestCell(point)); }

  float WorldGridSize = 0.25F;
  /// Converts between cells and the world.
  engine::Ref<engine::TileMap> grid;
  /// Indexed by `localization`.
  std::vector<engine::Ref<engine::TileMap>> localizationGrids;
  /// The wrapper's template.
  engine::Template sceneItemController;
  engine::Ref<engine::ParticleEmitter> spawnEffects;
  /// How many cells from a tap an item may land.
  float maxSpawnDistance = 2;
  /// How many growing squares an automatic placement searches.
  int maxRangeFit = 2;

  ItemHandle currentSelected;
  int currentLevelSelected = 0;
  /// With none when a move begins.
  engine::Event<const ItemHandle&, int> OnItemSelected;
  bool IsActiveBehavior = false;
  bool moving = false;
  /// The item being moved.
  engine::Ref<ItemSceneController> currentItemController;

  int maxCharacter = 4;
  int currentCharacter() const;
  /// The living characters, oldest first.
  std::vector<engine::Ref<ItemSceneController>> CharacterItemObjects;
  engine::Ref<ItemSceneController> CurrentTitan;

  /// Drops a random one of `ragdoll` on one of two cells now and then, while there are few characters.
  bool AutoCreatUnit = false;
  float TimeSpawnRagdollAuto = 5;
  std::vector<ItemHandle> ragdoll;
  engine::Vec2 PosSpawnRagdollAutoLeft;
  engine::Vec2 PosSpawnRagdollAutoRight;

 protected:
  void OnInitialize() override;

 private:
  void ChangeAction(ACTION action);
  engine::Cell NearestCell(engine::Vec2 point) const;
  void SetGridIndex();
  void EnableVisalization();
  void DisableLocalization();
  engine::Routine FadeGrids();

  void CreatItemAtPosition(engine::Vec2 point);
  /// Puts a new item on the first of the cells that takes it; none when none does.
  engine::Ref<ItemSceneController> CreatItem(const ItemHandle& item, int level, engine::Cell target,
                                             const std::vector<engine::Cell>& candidates);
  void Enlist(ItemSceneController& placed);
  void PuffAt(engine::Vec2 point);
  void DropRagdolls();

  void FollowFinger();
  /// The cell, or the nearest one across the moved item's band from which its footprint lies on tiles.
  engine::Cell Seated(engine::Cell cell) const;
  void FirstPointUp(engine::Vec2 pos);
  void EndMove();

  grid::SideMaps currentMaps;
  engine::RoutineHandle fadeColor;
  bool validMove = false;
  float _timer = 0;
};
