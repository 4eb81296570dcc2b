#pragma once

#include "controls/buttons.h"
#include "controls/item.h"

namespace engine::ui {
class Text;
}

namespace controls {

class ItemTab;

/// The button of one item in a tab's list.
class ItemCell : public SelectableButton {
 public:
  static void Describe(engine::Class<ItemCell>& c);
  /// Icons are only made for lists that get opened.
  void OnStart() override;

  /// Takes the item's name for its object.
  virtual void Setup(Item item, ItemTab& tab);
  void ButtonClicked() override;
  /// Selects or deselects the item as a click does, but silently.
  void SelectByDefault();

  engine::Ref<engine::ui::Image> itemImg;
  engine::Ref<engine::ui::Text> label;
  Item currentData;

 private:
  engine::Ref<ItemTab> _categories;
};

}  // namespace controls
