#pragma once

#include <vector>

#include "core/singleton.h"
#include "gridsandbox/item_object.h"

class ItemFreeShop;
class UISelectedButtton;

/// The level that one entry of the shop's Free tab offers.
struct ItemFree {
  static void Describe(engine::Class<ItemFree>& c);
  static void Check(const ItemFree& read, const engine::Value& map);

  ItemHandle itemObject;
  int Level = 0;
};

/// The shop, with its tabs All, Bundle, Titan and Free.
class PopupShopConTroller : public Singleton<PopupShopConTroller> {
 public:
  static void Describe(engine::Class<PopupShopConTroller>& c);
  void OnStart() override;

  void OnClickAllItem() { OpenTab(0, ListIteamAll); }
  void OnClickBundle() { OpenTab(1, ListBundle); }
  void OnClickTitan() { OpenTab(2, ListTitan); }
  void OnClickFree() { OpenTab(3, ListFree); }

 private:
  using Entries = std::vector<engine::Ref<engine::Object>>;

  void OpenTab(size_t tab, const Entries& entries);

  std::vector<engine::Ref<UISelectedButtton>> uISelectedButttons;
  Entries ListIteamAll;
  Entries ListBundle;
  Entries ListTitan;
  Entries ListFree;
  std::vector<engine::Ref<ItemFreeShop>> ListItemFrees;
  std::vector<ItemFree> ListItemLock;
};
