/*
 * Gives the Free tab's entries their levels and switches between tabs by turning entries on and
 * off. OnStart pairs the two lists by position and then opens the first tab; each tab's click
 * handler ends in OpenTab.
 */
#include "shell/rewards/popup_shop_controller.h"

#include "engine/scene/describe.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "shell/rewards/item_free_shop.h"

void ItemFree::Describe(engine::Class<ItemFree>& c) {
  c.Field("itemObject", &ItemFree::itemObject).Field("Level", &ItemFree::Level);
}

void ItemFree::Check(const ItemFree& read, const engine::Value& map) {
  CheckItemLevel(read.itemObject, read.Level, map, "itemObject", "Level");
}

void PopupShopConTroller::Describe(engine::Class<PopupShopConTroller>& c) {
  using Self = PopupShopConTroller;
  c.Field("uISelectedButttons", &Self::uISelectedButttons)
      .Field("ListIteamAll", &Self::ListIteamAll)
      .Field("ListBundle", &Self::ListBundle)
      .Field("ListTitan", &Self::ListTitan)
      .Field("ListFree", &Self::ListFree)
      .Field("ListItemFrees", &Self::ListItemFrees, engine::AtLeast{0, "ListItemLock"})
      .Field("ListItemLock", &Self::ListItemLock)
      .Operation("OnClickAllItem", &Self::OnClickAllItem)
      .Operation("OnClickBundle", &Self::OnClickBundle)
      .Operation("OnClickTitan", &Self::OnClickTitan)
      .Operation("OnClickFree", &Self::OnClickFree);
}

void PopupShopConTroller::OnStart() {
  for (size_t i = 0; i < ListItemLock.size(); ++i) {
    // There must be an entry for each level, as `at` throws past the end; entries beyond the
    // levels are not set up.
    ListItemFrees.at(i)->SetUp(ListItemLock[i].itemObject, ListItemLock[i].Level);
  }
  OnClickAllItem();
}

void PopupShopConTroller::OpenTab(size_t tab, const Entries& entries) {
  // Only these two lists are switched off, so an entry of Bundle or Titan must also be in
  // ListIteamAll, or it would stay on under the next tab. The chosen entries come on last, because
  // they are among those just switched off.
  for (const auto& entry : ListIteamAll) entry->SetActive(false);
  for (const auto& entry : ListFree) entry->SetActive(false);
  for (const auto& entry : entries) entry->SetActive(true);
  // The buttons must stand in the order of the numbers that the click handlers pass: All 0, Bundle
  // 1, Titan 2, Free 3.
  for (size_t i = 0; i < uISelectedButttons.size(); ++i) uISelectedButttons[i]->ShowSelected(i == tab);
}
