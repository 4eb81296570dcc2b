#pragma once

#include <optional>

#include "engine/graphics/tile_map.h"
#include "gridsandbox/item_object.h"

namespace grid {

/// The tile maps of the sides that one item level offers, in the level's order: where that level may stand.
class SideMaps {
 public:
  struct Entry {
    localization side;
    engine::Ref<engine::TileMap> map;
  };

  SideMaps() = default;
  /// `allMaps` is indexed by side.
  SideMaps(const LevelItem& level, const std::vector<engine::Ref<engine::TileMap>>& allMaps);

  /// The first side that has a tile there.
  std::optional<localization> GetCurrentHoverGrid(engine::Cell cell) const;
  bool ValidPosition(engine::Cell cell) const { return GetCurrentHoverGrid(cell).has_value(); }
  /// Whether a footprint centred on the cell lies wholly on tiles.
  bool ValidDrag(engine::Cell cell, engine::Vec2 requireArea) const;
  /// Every tiled cell once: by side, then from the bottom, then from the left.
  std::vector<engine::Cell> GetTotalPos() const;
  /// Those of them that are closer than `reach`.
  std::vector<engine::Cell> GetInRangePoint(engine::Cell cell, float reach) const;
  /// Nearest first; equals keep their order.
  static std::vector<engine::Cell> SortByDistance(std::vector<engine::Cell> cells, engine::Cell from);
  /// Where a tap on that cell may put an item, best first.
  std::vector<engine::Cell> GetNearlestList(engine::Cell cell, float reach) const {
    return SortByDistance(GetInRangePoint(cell, reach), cell);
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace grid
