#pragma once

#include "engine/ui/scroll_view.h"
#include "gridsandbox/item_object.h"

// The parts of an item bar from which items are dragged into the room, for scenes that prefer that to tapping.

namespace engine {
class TileMap;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// A cell that swells while its level is the selected one.
class SelectObjectBarItem : public engine::Component {
 public:
  static void Describe(engine::Class<SelectObjectBarItem>& c);

  /// Shows `item` at `level`.
  void OnStart() override;

  ItemHandle item;
  int level = 0;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Text> title;
  /// The backgrounds by level.
  std::vector<engine::Sprite> normalSprites;
  std::vector<engine::Sprite> selectedSprites;
  std::vector<engine::Ref<engine::Object>> stars;
  /// Shown for a new item until this level is first selected.
  engine::Ref<engine::Object> newBadge;

 private:
  void OnItemSelected(const ItemHandle& selected, int selectedLevel);
};

/// Notes the `SelectObjectBarItem` on its object as the one picked up, when it is pressed.
class ItemDraging : public engine::Component, public engine::ui::PointerHandler {
 public:
  void OnPress(const engine::ui::Pointer& pointer) override;
};

/// A list that selects the picked-up item for as long as it is dragged straight out.
class ItemScrollRect : public engine::ui::ScrollView {
 public:
  void OnDragBegin(const engine::ui::Pointer& pointer) override;
  void OnDragEnd(const engine::ui::Pointer& pointer) override;
};

/// Keeps an indicator on the cell under the first finger.
class GridPlacementController : public engine::Component {
 public:
  static void Describe(engine::Class<GridPlacementController>& c);

  void OnFrame() override;

  engine::Ref<engine::TileMap> grid;
  engine::Ref<engine::Object> indicator;
};
