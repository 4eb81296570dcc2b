/*
 * Answers which cells of a grid hold tiles, converts between cells and world points, and draws the
 * tiles block by block. Blocks count whole cells and include their last column and row, so drawing
 * adds one cell to their upper ends.
 */
#include "engine/graphics/tile_map.h"

#include "engine/graphics/painter.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// In cells: a cell's own corner must not fall into its neighbour by rounding.
constexpr float kCornerSlack = 1e-4F;

}  // namespace

void TileMap::Describe(Class<TileMap>& c) {
  c.Base<Renderer>()
      .Field("cellSize", &TileMap::cellSize)
      .Field("tile", &TileMap::tile)
      .Field("blocks", &TileMap::blocks, Within{-512, 512});
}

bool TileMap::HasTile(Cell cell) const {
  return std::ranges::any_of(blocks, [cell](const Rect& block) { return block.Contains({cell.x, cell.y}); });
}

std::vector<Cell> TileMap::Cells() const {
  if (blocks.empty()) return {};
  Rect all = blocks.front();
  for (const Rect& block : blocks) all = all.Including(block.min).Including(block.max);

  std::vector<Cell> cells;
  // Scanning the box round all blocks, rather than block after block, gives the row order and
  // lists a cell once even where blocks overlap.
  for (int y = static_cast<int>(all.min.y); y <= static_cast<int>(all.max.y); ++y) {
    for (int x = static_cast<int>(all.min.x); x <= static_cast<int>(all.max.x); ++x) {
      if (HasTile({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

Cell TileMap::WorldToCell(Vec2 worldPoint) const {
  const Vec2 point = object().ToLocal(worldPoint) / cellSize;
  // Floor, not a cast, keeps -0.3 in cell -1. The slack lifts a corner that came out as 2.99999
  // back into cell 3.
  return {static_cast<int>(std::floor(point.x + kCornerSlack)), static_cast<int>(std::floor(point.y + kCornerSlack))};
}

Vec2 TileMap::CellToWorld(Cell cell) const { return object().ToWorld(Vec2(cell.x, cell.y) * cellSize); }

void TileMap::Draw(Painter& painter, const Pose& pose) const {
  painter.Transform({pose.position, pose.angle, pose.scale * cellSize});
  for (const Rect& block : blocks)
    painter.DrawTiled(tile, {block.min, block.max + Vec2(1, 1)}, {{0, 0}, {1, 1}}, color);
}

}  // namespace engine
