/*
 * A cell receives its entry in `Setup`, composes an icon in `OnStart` if the entry has no sprite,
 * and answers a press by asking its tab to select it.
 */
#include "controls/item_cell.h"

#include "controls/item_tab.h"
#include "controls/template_icon.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace controls {

void ItemCell::Describe(engine::Class<ItemCell>& c) {
  c.Base<SelectableButton>()
      .Field("itemImg", &ItemCell::itemImg)
      .Field("label", &ItemCell::label)
      .Readout("currentData", [](const ItemCell& cell) { return cell.currentData; });
}

void ItemCell::Setup(Item item, ItemTab& tab) {
  currentData = std::move(item);
  _categories = &tab;
  object().name = label->text = currentData.itemName;
  itemImg->sprite = currentData.itemSprite;
  // An image without a sprite is switched off, leaving its frame to the composed icon.
  itemImg->SetEnabled(static_cast<bool>(currentData.itemSprite));
  SetUnSelected();
}

// `Setup` must have run by now, since `currentData` decides whether and from which template an
// icon is composed.
void ItemCell::OnStart() {
  if (currentData.itemSprite) return;
  ComposeIcon(currentData.itemPrefap, *itemImg->Get<engine::ui::Frame>(), currentData.IsCharacter());
}

void ItemCell::ButtonClicked() {
  SelectableButton::ButtonClicked();
  SelectByDefault();
}

void ItemCell::SelectByDefault() { _categories->SelectItem(*this); }

}  // namespace controls
