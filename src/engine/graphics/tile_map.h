#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A square of a grid.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
  constexpr Cell operator-(Cell o) const { return {x - o.x, y - o.y}; }
  constexpr bool operator==(const Cell&) const = default;
};

/// A grid in which some cells hold a tile. Cell (0, 0) has its bottom left corner at the object's position.
/// One without tiles serves as a bare grid layout.
class TileMap : public Renderer {
 public:
  static void Describe(Class<TileMap>& c);

  float cellSize = 0.25F;
  /// The picture of each tile, fitted to its cell.
  Sprite tile;
  /// The tiled cells, as blocks [first column, first row, last column, last row], both ends included.
  std::vector<Rect> blocks;

  bool HasTile(Cell cell) const;
  /// Each tiled cell once: row by row from the bottom, each from the left.
  std::vector<Cell> Cells() const;
  /// The cell that contains the point.
  Cell WorldToCell(Vec2 worldPoint) const;
  /// The cell's bottom left corner.
  Vec2 CellToWorld(Cell cell) const;

  void Draw(Painter& painter, const Pose& pose) const override;
};

}  // namespace engine
