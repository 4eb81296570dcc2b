#pragma once

#include "controls/item_bar.h"
#include "controls/item_cell.h"
#include "controls/item_tab.h"
#include "core/singleton.h"

namespace Kelmar {

enum class itemCategories { Character, Stabbing, Firearrms, Explosives, Tools, Machine, Vehicles, Animal, Titan };

/// The Kelmar bar: forgets its selection after five seconds, and spawns a character of its own every ten.
class ItemBarController : public Singleton<ItemBarController, controls::ItemBar> {
 public:
  static void Describe(engine::Class<ItemBarController>& c);
  void OnStart() override;
  void OnFrame() override;

  void SetSelect(controls::ItemTab* select) override;
  void SetCurrentSelectedItem(const controls::Item& item) override;

  /// Automatic spawns appear at this object's height, while fewer than `maxCharacterAutoSpawn` fighters live.
  engine::Ref<engine::Object> PosSpawnAuto;
  int maxCharacterAutoSpawn = 0;
  std::vector<engine::Template> CharacterAutoSpawns;

 private:
  void OnSingleClicked(engine::Vec2 pos) override;
  /// False when the fighters' limit refuses it.
  bool TrySpawn(engine::Vec2 position);
  void SpawnAutomatically();

  /// Seconds until the selection lapses.
  float selectionDeltaTime = 0;
  float TimeSpawn = 0;
};

class ItemCategories : public controls::ItemTab {};

/// A Kelmar cell stays hidden while its item waits to be won as a daily reward.
class ItemSelection : public controls::Advertising<controls::ItemCell> {
 public:
  void Setup(controls::Item item, controls::ItemTab& tab) override;
};

}  // namespace Kelmar
