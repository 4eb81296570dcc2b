#pragma once

#include <string>

#include "controls/item_bar.h"
#include "controls/item_cell.h"
#include "controls/item_tab.h"
#include "controls/plovik/main_action_controller.h"
#include "core/singleton.h"

class NativeAdsItem;

namespace Plovik {

enum class itemCategories {
  Character,
  Stabbing,
  Firearrms,
  Explosives,
  Materials,
  Tools,
  Machine,
  Vehicles,
  Animals,
  Clothings,
};

/// The Plovik bar: spawns in the `Spawn` mode, within limits on the items alive, and can mirror characters.
class ItemBarController : public Singleton<ItemBarController, controls::ItemBar> {
 public:
  static void Describe(engine::Class<ItemBarController>& c);
  void OnStart() override;

  /// Adds to the number of live items whose template's object has that name. Items count themselves in and out.
  static void AddItem(const std::string& id, int count);
  static int LiveCount(const std::string& id);

  /// Also turns the erase toggle off.
  void ClearSelected() override;
  void SetSelect(controls::ItemTab* select) override;
  void SelectDf();
  void FlipXClick();

  /// Advertisement cells, which move into whichever list is open.
  std::vector<engine::Ref<NativeAdsItem>> nativeAdsItems;
  engine::Ref<controls::SelectableButton> flipButton;
  /// Characters spawn facing the other way.
  bool IsFlip = false;

 private:
  void OnChangeController(ACTION action);
  void OnSingleClicked(engine::Vec2 pos) override;
  /// Why the selected item may not be spawned; empty when it may.
  std::string LimitReached() const;
  /// One that is still empty waits at the end of the list, so that no cell shifts under the finger when it loads.
  void MoveAdvertisementsInto(engine::Object& list) const;

  bool ActiveBeavior = false;
};

class ItemCategories : public controls::ItemTab {};

/// A Plovik cell can wear the badge of a new item.
class ItemSelection : public controls::Advertising<controls::ItemCell> {
 public:
  void OnStart() override;
};

}  // namespace Plovik
