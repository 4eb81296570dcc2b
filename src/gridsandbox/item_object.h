#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

enum class ItemCategories { Character, Melee, Ranged, Explosive, Machine, Animal, Titan };
inline std::vector<std::string_view> EnumNames(ItemCategories) {
  return {"Character", "Melee", "Ranged", "Explosive", "Machine", "Animal", "Titan"};
}

/// A mount side: the open room, the ceiling, the floor or a wall.
enum class localization { center, top, bottom, left, right };
inline std::vector<std::string_view> EnumNames(localization) { return {"center", "top", "bottom", "left", "right"}; }
constexpr size_t kSideCount = 5;

/// One level of an item as it is mounted on one side.
struct Localization {
  static void Describe(engine::Class<Localization>& c);

  localization position = localization::center;
  /// The footprint in cells.
  engine::Vec2 requireArea{1, 1};
  engine::Template prefap;
  /// Turns the template, so that one drawn for the floor serves on every side.
  float angle = 0;
  int min_damage = 10;
  int max_damage = 10;
  /// The energy budget.
  int health = 10;
};

struct LevelItem {
  static void Describe(engine::Class<LevelItem>& c);

  /// The first is the default side.
  std::vector<Localization> Localizations;
  /// A level without a price is owned from the start.
  int coinToUpgrade = 0;
  engine::Sprite sprt;
  int attackRange = 0;
  std::string itemLevelNamed;
  bool IsNewItem = false;
};

/// The definition of something that the player can place.
struct ItemObject {
  static void Describe(engine::Class<ItemObject>& c);

  bool HasPricedLevel() const;

  std::string itemName;
  /// The key of its record in the saved game.
  int itemID = 0;
  ItemCategories categories = ItemCategories::Character;
  std::vector<LevelItem> Levels;
  bool isNewItem = false;
};

/// Points at the definition in content/data/grid/items/NAME.json, which lives for the whole run; none by default.
/// In content it is that name.
class ItemHandle {
 public:
  ItemHandle() = default;
  /// Throws `DataError` when the file is missing or wrong.
  static ItemHandle Named(const engine::Value& name);

  const std::string& Name() const { return name_; }
  /// Both throw `GoneError` for none.
  const ItemObject* operator->() const;
  const ItemObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return item_ != nullptr; }
  bool operator==(const ItemHandle& other) const { return item_ == other.item_; }

 private:
  std::string name_;
  const ItemObject* item_ = nullptr;
};

/// For a record that names an item and one of its levels, under those keys of `record`: throws `DataError` at the key
/// unless there is such an item with such a level.
void CheckItemLevel(const ItemHandle& item, int level, const engine::Value& record, std::string_view itemKey,
                    std::string_view levelKey);
