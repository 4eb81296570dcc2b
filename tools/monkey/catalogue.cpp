/*
 * Lists what the current scene's item bar offers, as pairs of control names that a player would
 * press one after the other: the tab, then the cell. Two kinds of bar exist, and each has its own
 * overload that flattens its tabs into one list in tab order.
 */
#include "monkey/catalogue.h"

#include "controls/buttons.h"
#include "controls/item_bar.h"
#include "controls/item_tab.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/ui_selected_buttton.h"

using namespace engine;

namespace monkey {
namespace {

std::vector<Ware> WaresOf(const controls::ItemBar& bar) {
  std::vector<Ware> wares;
  for (const auto& tab : bar.ItemCategories) {
    // `sides` is left at its default, a single zero, so these items go into the open space.
    for (const controls::Item& item : tab->entries) wares.push_back({tab->button->object().name, item.itemName});
  }
  return wares;
}

std::vector<Ware> WaresOf(const SelectBarController& bar) {
  constexpr Vec2 kSides[] = {{}, kUp, kDown, kLeft, kRight};  // by `localization`
  std::vector<Ware> wares;
  for (int tab = 0; tab < GameManager::kTabCount; ++tab) {
    for (const ItemHandle& item : GameManager::Instance()->Catalogue(tab)) {
      for (const LevelItem& level : item->Levels) {
        // The explicit `{}` replaces the default zero side, so that `sides` holds one entry for
        // each variant and nothing else.
        wares.push_back({bar.selectedButtons.at(tab)->object().name, level.itemLevelNamed, {}});
        for (const Localization& variant : level.Localizations) {
          wares.back().sides.push_back(kSides[static_cast<int>(variant.position)]);
        }
      }
    }
  }
  return wares;
}

}  // namespace

std::vector<Ware> Catalogue() {
  // An `ItemBar` wins where both kinds are present.
  if (const auto bar = controls::ItemBar::Current()) return WaresOf(*bar);
  if (SelectBarController::Exists()) return WaresOf(*SelectBarController::Instance());
  return {};
}

}  // namespace monkey
