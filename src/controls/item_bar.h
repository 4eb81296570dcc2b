#pragma once

#include <vector>

#include "controls/item.h"
#include "core/scene_service.h"
#include "engine/scene/event.h"

namespace engine {
class ParticleEmitter;
}

namespace controls {

class ItemTab;
class SelectableButton;

/// The tabs and lists from which the player picks an item, to spawn it with a tap.
class ItemBar : public core::SceneService<ItemBar> {
 public:
  static void Describe(engine::Class<ItemBar>& c);
  void OnStart() override;

  bool HasSelection() const { return static_cast<bool>(slectedItem.itemPrefap); }
  /// Forgets the selected item; the open list stays.
  virtual void ClearSelected();
  /// Opens that tab, or closes the list when it is the open one or none.
  virtual void SetSelect(ItemTab* select);
  /// Selects the item, or deselects it when it is the selected one.
  virtual void SetCurrentSelectedItem(const Item& item);
  void EraseChange() { SetErase(!EraseObject); }

  /// In the order of the set's `itemCategories`.
  std::vector<engine::Ref<ItemTab>> ItemCategories;
  engine::Event<Item, engine::Object*> OnItemSpawned;
  Item slectedItem;
  /// The panel that holds the open list.
  engine::Ref<engine::Object> scrollSelectionObject;
  /// What blocks a spawn, and what the erase toggle can hit.
  engine::LayerMask clickLayerMask;
  engine::Ref<SelectableButton> EraseButton;
  engine::Ref<engine::ParticleEmitter> spawnedEffect;
  /// Taps delete instead of spawning.
  bool EraseObject = false;
  engine::Ref<ItemTab> currentCategories;

 protected:
  virtual void OnSingleClicked(engine::Vec2 pos) = 0;
  void SetErase(bool erase);
  /// Shows that tab's list, or none.
  void OpenList(ItemTab* tab);
  /// Creates the selected item with its sound and effect, moved clear of the floor and the walls.
  engine::Ref<engine::Object> SpawnSelected(engine::Vec2 position);
};

/// Clears the selection of the current sandbox's item bar, when there is one.
void ClearSelectedItem();

}  // namespace controls
