#pragma once

#include <optional>
#include <vector>

#include "controls/item.h"
#include "engine/scene/component.h"

namespace controls {

class ItemBar;
class ItemCell;
class SelectableButton;

/// One category of an item bar: its button, and a list with a cell for each entry.
class ItemTab : public engine::Component {
 public:
  static void Describe(engine::Class<ItemTab>& c);

  /// Makes the cells.
  void Setup(ItemBar& controller, int category);
  /// The button's action: opens or closes the list, and toggles the default item.
  void Select();
  void SelectDefault();
  void SetSelected() { Show(true); }
  void SetUnSelected() { Show(false); }
  /// Shows this cell alone as selected, and hands its item to the bar.
  void SelectItem(ItemCell& cell);
  /// Shows as unselected every cell but those of the bar's selected template.
  void ClearSelected();
  void ClearAllSelected();
  /// Mirrors the icons.
  void SetFlip(bool isFlip);

  std::vector<Item> entries;
  engine::Template cellTemplate;
  /// The list that shows while the tab is open, and the object in it that holds the cells.
  engine::Ref<engine::Object> categoriesScrollrect;
  engine::Ref<engine::Object> contextTransform;
  /// The place of the entry that opening the tab selects.
  std::optional<int> defaultItem;
  engine::Ref<SelectableButton> button;
  std::vector<engine::Ref<ItemCell>> items;

 private:
  void Show(bool open);

  engine::Ref<ItemBar> _controller;
};

}  // namespace controls
