/*
 * Lists the fields that content can set; `index` and `itemCategories` aren't among them and stay 0
 * until code assigns them.
 */
#include "controls/item.h"

#include "engine/scene/describe.h"

namespace controls {

void Item::Describe(engine::Class<Item>& c) {
  c.Field("itemName", &Item::itemName)
      .Field("description", &Item::description)
      .Field("itemPrefap", &Item::itemPrefap)
      .Field("itemSprite", &Item::itemSprite)
      .Field("newItem", &Item::newItem);
}

}  // namespace controls
