/*
 * Loads item definitions from content and hands out light handles to them. `ItemHandle::Named`
 * looks in a cache that lasts for the run; on a miss `ReadItem` rewrites the mount variants in the
 * raw JSON, then converts the whole file to an `ItemObject`. Handles point into that cache, so its
 * entries must neither move nor be erased while handles are in use.
 */
#include "gridsandbox/item_object.h"

#include <fmt/format.h>

#include <map>

#include "engine/per_run.h"
#include "engine/scene/content.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace {

// A `std::map` leaves its entries in place when others are added, which keeps the pointers in the
// handles valid. A vector would move them.
struct LoadedItems {
  std::map<std::string, ItemObject> byName;
};

/// A variant that was drawn standing on the floor, as it is mounted on `side`.
Localization TurnedTo(Localization variant, localization side) {
  // A footprint of 3 by 1 on the floor becomes 1 by 3 on a wall, while the ceiling only turns the
  // picture. The center and the floor keep the angle of the entry.
  variant.position = side;
  if (side == localization::top) variant.angle = 180;
  if (side == localization::left || side == localization::right) {
    variant.angle = side == localization::left ? -90 : 90;
    std::swap(variant.requireArea.x, variant.requireArea.y);
  }
  return variant;
}

/// Spells out each entry whose "position" is a list of sides.
Value::List WithOneEntryPerSide(const Value& variants) {
  // Order is kept, because the first entry is the default side: a list of left and right gives
  // left first.
  Value::List entries;
  for (const Value& entry : variants.AsList()) {
    const Value* sides = entry.Find("position");
    if (sides == nullptr || !sides->IsList()) {
      // An entry with a single side, or none, keeps its own angle and footprint.
      entries.push_back(entry);
      continue;
    }
    Value upright = entry;
    // A list cannot be read as one side, so it has to go before the conversion to `Localization`.
    upright.Erase("position");
    for (const Value& side : sides->AsList()) {
      entries.push_back(ToValue(TurnedTo(FromValue<Localization>(upright), FromValue<localization>(side))));
    }
  }
  // Catches an empty list of variants, and also entries whose lists of sides are all empty.
  if (entries.empty()) variants.Fail("a level needs at least one side");
  return entries;
}

ItemObject ReadItem(const Value& name) {
  Value file = ContentJson("data/grid/items", name);
  // A copy to edit, which `file.Set` puts back below.
  Value levels = file.At("Levels");
  if (levels.AsList().empty()) levels.Fail("an item needs at least one level");
  for (Value& level : levels.AsList()) level.Set("Localizations", WithOneEntryPerSide(level.At("Localizations")));
  file.Set("Levels", std::move(levels));
  return FromValue<ItemObject>(file);
}

}  // namespace

void Localization::Describe(Class<Localization>& c) {
  c.Field("position", &Localization::position)
      .Field("requireArea", &Localization::requireArea, Within{1, 64})
      .Field("prefap", &Localization::prefap)
      .Field("angle", &Localization::angle)
      .Field("min_damage", &Localization::min_damage)
      .Field("max_damage", &Localization::max_damage)
      .Field("health", &Localization::health);
}

void LevelItem::Describe(Class<LevelItem>& c) {
  c.Field("Localizations", &LevelItem::Localizations)
      .Field("coinToUpgrade", &LevelItem::coinToUpgrade)
      .Field("sprt", &LevelItem::sprt)
      .Field("attackRange", &LevelItem::attackRange)
      .Field("itemLevelNamed", &LevelItem::itemLevelNamed)
      .Field("IsNewItem", &LevelItem::IsNewItem);
}

void ItemObject::Describe(Class<ItemObject>& c) {
  c.Field("itemName", &ItemObject::itemName)
      .Field("itemID", &ItemObject::itemID)
      .Field("categories", &ItemObject::categories)
      .Field("Levels", &ItemObject::Levels)
      .Field("isNewItem", &ItemObject::isNewItem);
}

bool ItemObject::HasPricedLevel() const {
  return std::ranges::any_of(Levels, [](const LevelItem& level) { return level.coinToUpgrade > 0; });
}

ItemHandle ItemHandle::Named(const Value& name) {
  auto& loaded = PerRun<LoadedItems>().byName;
  auto found = loaded.find(name.AsText());
  // The file is read before anything is stored, so a failed read leaves no entry behind and a
  // later call tries again.
  if (found == loaded.end()) found = loaded.emplace(name.AsText(), ReadItem(name)).first;
  ItemHandle handle;
  handle.name_ = found->first;
  handle.item_ = &found->second;
  return handle;
}

void CheckItemLevel(const ItemHandle& item, int level, const Value& record, std::string_view itemKey,
                    std::string_view levelKey) {
  // Falls back to the whole record when the key is absent, so that the error still has a place to
  // point to.
  const auto placeOf = [&record](std::string_view key) -> const Value& {
    const Value* entry = record.Find(key);
    return entry != nullptr ? *entry : record;
  };
  // This check comes first because `item->Levels` throws `GoneError` for an empty handle.
  if (!item) placeOf(itemKey).Fail(fmt::format("\"{}\" names no item", itemKey));
  const auto levels = std::ssize(item->Levels);
  // An item with three levels accepts 0, 1 and 2.
  if (level < 0 || level >= levels) {
    placeOf(levelKey).Fail(fmt::format("{} has the levels 0 to {}, and no level {}", item.Name(), levels - 1, level));
  }
}

const ItemObject* ItemHandle::operator->() const {
  if (item_ == nullptr) throw GoneError();
  return item_;
}
