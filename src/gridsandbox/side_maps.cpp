/*
 * Answers where an item level may stand, by looking cells up in the tile maps of the sides it
 * offers. Entry order decides overlaps: the first side with a tile owns the cell, and the other
 * queries build on that lookup.
 */
#include "gridsandbox/side_maps.h"

using namespace engine;

namespace grid {

namespace {

float Distance(Cell a, Cell b) { return Vec2(a.x - b.x, a.y - b.y).Length(); }

}  // namespace

SideMaps::SideMaps(const LevelItem& level, const std::vector<Ref<TileMap>>& allMaps) {
  for (const Localization& variant : level.Localizations) {
    // A level may list a side more than once; only its first mention counts and sets the order.
    if (std::ranges::find(entries_, variant.position, &Entry::side) != entries_.end()) continue;
    entries_.push_back({variant.position, allMaps.at(static_cast<size_t>(variant.position))});
  }
}

std::optional<localization> SideMaps::GetCurrentHoverGrid(Cell cell) const {
  for (const Entry& entry : entries_) {
    if (entry.map->HasTile(cell)) return entry.side;
  }
  return std::nullopt;
}

bool SideMaps::ValidDrag(Cell cell, Vec2 requireArea) const {
  // Integer halving puts the extra cell of an even size below or left: a 3 by 2 area on (5, 5)
  // starts at (4, 4) and covers columns 4 to 6 and rows 4 to 5.
  const Cell first = cell - Cell{static_cast<int>(requireArea.x) / 2, static_cast<int>(requireArea.y) / 2};
  for (int column = 0; static_cast<float>(column) < requireArea.x; ++column) {
    for (int row = 0; static_cast<float>(row) < requireArea.y; ++row) {
      if (!ValidPosition(first + Cell{column, row})) return false;
    }
  }
  return true;
}

std::vector<Cell> SideMaps::GetTotalPos() const {
  std::vector<Cell> cells;
  for (const Entry& entry : entries_) {
    for (const Cell cell : entry.map->Cells()) {
      // Skips a cell that an earlier side owns, so overlapping maps do not list it twice.
      if (GetCurrentHoverGrid(cell) == entry.side) cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<Cell> SideMaps::GetInRangePoint(Cell cell, float reach) const {
  std::vector<Cell> cells = GetTotalPos();
  std::erase_if(cells, [&](Cell other) { return Distance(other, cell) >= reach; });
  return cells;
}

std::vector<Cell> SideMaps::SortByDistance(std::vector<Cell> cells, Cell from) {
  std::ranges::stable_sort(cells, {}, [from](Cell cell) { return Distance(cell, from); });
  return cells;
}

}  // namespace grid
