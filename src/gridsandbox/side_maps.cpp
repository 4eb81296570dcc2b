#include "gridsandbox/side_maps.h"

using namespace engine;

namespace grid {

SideMaps::SideMaps(const LevelItem& level, const std::vector<Ref<TileMap>>& allMaps) {
  for (const Localization& variant : level.Localizations) {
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
  const Cell first = cell - Cell{static_cast<int>(requireArea.x) / 2, static_cast<int>(requireArea.y) / 2};
  for (int column = 0; static_cast<float>(column) < requireArea.x; ++column) {
    for (int row = 0; static_cast<float>(row) < requireArea.y; ++row) {
      if (!ValidPosition(first + Cell{column, row})) return false;
    }
  }
  return true;
}

std::vector<Cell> SideMaps::GetNearlestList(Cell cell, float reach) const {
  const auto distance = [cell](Cell other) { return Vec2(other.x - cell.x, other.y - cell.y).Length(); };
  const int span = static_cast<int>(reach);
  std::vector<Cell> cells;
  for (const Entry& entry : entries_) {
    for (int y = cell.y - span; y <= cell.y + span; ++y) {
      for (int x = cell.x - span; x <= cell.x + span; ++x) {
        if (distance({x, y}) < reach && GetCurrentHoverGrid({x, y}) == entry.side) cells.push_back({x, y});
      }
    }
  }
  std::ranges::stable_sort(cells, {}, distance);
  return cells;
}

}  // namespace grid
