/*
 * Builds a cell from the template for each entry and carries clicks between the cells and the bar.
 * Setup must run first, since it stores the bar that Select, SelectItem and ClearSelected use. A
 * click on the tab's button goes to the bar and then to the default cell. A chosen cell comes back
 * through SelectItem, which marks it and passes its item on.
 */
#include "controls/item_tab.h"

#include "controls/item_bar.h"
#include "controls/item_cell.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

using namespace engine;

namespace controls {

void ItemTab::Describe(Class<ItemTab>& c) {
  c.Field("entries", &ItemTab::entries)
      .Field("cellTemplate", &ItemTab::cellTemplate)
      .Field("categoriesScrollrect", &ItemTab::categoriesScrollrect)
      .Field("contextTransform", &ItemTab::contextTransform)
      .Field("defaultItem", &ItemTab::defaultItem)
      .Field("button", &ItemTab::button)
      .Operation("Select", &ItemTab::Select);
}

void ItemTab::Setup(ItemBar& controller, int category) {
  _controller = &controller;
  for (Item& entry : entries) {
    // The index is the cell's coming place in items, so on a first Setup three entries get 0, 1
    // and 2. It is written before the cell is given the entry.
    entry.index = static_cast<int>(items.size());
    entry.itemCategories = category;
    items.push_back(InstantiateUnder(cellTemplate, contextTransform)->Get<ItemCell>());
    items.back()->Setup(entry, *this);
  }
  button->SetupButton([this] { Select(); });
  SetUnSelected();
}

void ItemTab::Select() {
  _controller->SetSelect(this);
  SelectDefault();
}

void ItemTab::SelectDefault() {
  // With three cells a default of 2 selects the last, while 3 selects nothing.
  if (defaultItem && *defaultItem < std::ssize(items)) items.at(*defaultItem)->SelectByDefault();
}

void ItemTab::SelectItem(ItemCell& cell) {
  for (const auto& each : items) each->ShowSelected(each == &cell);
  _controller->SetCurrentSelectedItem(cell.currentData);
}

void ItemTab::ClearSelected() {
  for (const auto& cell : items) {
    if (cell->currentData.itemPrefap != _controller->slectedItem.itemPrefap) cell->SetUnSelected();
  }
}

void ItemTab::ClearAllSelected() {
  for (const auto& cell : items) cell->SetUnSelected();
}

// The icons alone, so that the names stay readable.
void ItemTab::SetFlip(bool isFlip) {
  for (const auto& cell : items) cell->itemImg->object().SetLocalScale({isFlip ? -1 : 1, 1});
}

void ItemTab::Show(bool open) {
  button->ShowSelected(open);
  categoriesScrollrect->SetActive(open);
}

}  // namespace controls
