#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace engine {
template <class T>
class Class;
}

namespace controls {

/// One entry of an item bar: a line of content/data/<set>/<tab>.json.
struct Item {
  static void Describe(engine::Class<Item>& c);

  std::string itemName;
  std::string description;
  /// What is spawned; none means that no item is selected.
  engine::Template itemPrefap;
  /// The cell's icon. Without one the cell shows the template's own pictures.
  engine::Sprite itemSprite;
  /// The cell wears a badge.
  bool newItem = false;

  /// Its place in its tab, and that tab's place in the bar: a value of the set's `itemCategories`.
  int index = 0;
  int itemCategories = 0;

  /// Characters are the first category of both sets.
  bool IsCharacter() const { return itemCategories == 0; }
  template <class Category>
  bool IsIn(Category category) const {
    return itemCategories == static_cast<int>(category);
  }
};

}  // namespace controls
