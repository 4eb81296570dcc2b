/*
 * Measures and places slots in a row, a column or a grid. Measuring gives the size that the slots
 * need, padding included; arranging measures again, aligns that block in the room and writes each
 * slot's `place`, counted from the room's centre with y up. No result is stored between the two,
 * so both have to derive the same shape from the same slots and room.
 */
#include "engine/ui/layout.h"

#include "engine/scene/describe.h"

namespace engine::ui {
namespace {

Vec2 Extent(const Margins& margins) { return {margins.left + margins.right, margins.bottom + margins.top}; }

/// Where a block of that size lies within a layout's padding.
Rect Aligned(const Layout& layout, Vec2 size, Vec2 room) {
  const Vec2 spare = room - Extent(layout.padding) - size;
  // In a room 100 wide with padding of 10 on both sides, a size of 40 leaves 40 spare; aligned at
  // 0.5, it starts at 10 - 50 + 20 = -20.
  const Vec2 corner = Vec2{layout.padding.left, layout.padding.bottom} - room / 2 + spare * layout.align.min;
  return {corner, corner + size};
}

}  // namespace

void Layout::Describe(Class<Layout>& c) {
  c.Field("padding", &Layout::padding).Field("align", &Layout::align).Field("fit", &Layout::fit);
}

void Line::Describe(Class<Line>& c) { c.Base<Layout>().Field("spacing", &Line::spacing).Field("fill", &Line::fill); }

Vec2 Line::Measure(const std::vector<Slot>& slots, Vec2 /*room*/) const {
  const auto along = vertical_ ? &Vec2::y : &Vec2::x;
  const auto across = vertical_ ? &Vec2::x : &Vec2::y;
  Vec2 size;
  for (const Slot& slot : slots) {
    size.*along += slot.size.*along + spacing;
    size.*across = std::max(size.*across, slot.size.*across);
  }
  // The loop adds a gap after the last slot too; without slots there is none to take back.
  if (!slots.empty()) size.*along -= spacing;
  return size + Extent(padding);
}

void Line::Arrange(std::vector<Slot>& slots, Vec2 room) const {
  const auto along = vertical_ ? &Vec2::y : &Vec2::x;
  const auto across = vertical_ ? &Vec2::x : &Vec2::y;
  Vec2 blockSize = Measure(slots, room) - Extent(padding);
  const Vec2 inner = room - Extent(padding);
  float shares = 0;
  for (const Slot& slot : slots) shares += slot.grow;
  // With 300 inside, two slots of 100 and a spacing of 20 leave 80; grows of 1 and 3 make them 120
  // and 160. Slots that overflow are not shrunk.
  const float perShare = shares > 0 ? std::max(0.0F, inner.*along - blockSize.*along) / shares : 0;
  blockSize.*along += perShare * shares;

  const Rect block = Aligned(*this, blockSize, room);
  float used = 0;
  for (Slot& slot : slots) {
    Vec2 size = slot.size;
    size.*along += perShare * slot.grow;
    if (fill) size.*across = inner.*across;
    Vec2 corner = Aligned(*this, size, room).min;
    // A column fills from the top down, and y points up.
    corner.*along = vertical_ ? block.max.y - used - size.y : block.min.x + used;
    slot.place = {corner, corner + size};
    used += size.*along + spacing;
  }
}

void GridLayout::Describe(Class<GridLayout>& c) {
  c.Base<Layout>().Field("cellSize", &GridLayout::cellSize).Field("spacing", &GridLayout::spacing);
  c.Field("columns", &GridLayout::columns).Field("rows", &GridLayout::rows);
}

GridLayout::Shape GridLayout::ShapeFor(int count, float width) const {
  // Rounds up: 7 cells in 3 rows take 3 columns. A row count overrides `columns` and the width.
  if (rows > 0) return {(count + rows - 1) / rows, rows};
  constexpr float kRoundingSlack = 0.01F;
  // The last column has no gap after it, hence the added spacing: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from costing an exact fit a column.
  const float fitting = (width - Extent(padding).x + spacing.x) / std::max(1.0F, cellSize.x + spacing.x);
  const int across = columns > 0 ? columns : std::max(1, static_cast<int>(fitting + kRoundingSlack));
  return {across, (count + across - 1) / across};
}

Vec2 GridLayout::Measure(const std::vector<Slot>& slots, Vec2 room) const {
  if (slots.empty()) return Extent(padding);
  const Shape shape = ShapeFor(static_cast<int>(slots.size()), room.x);
  return Vec2{shape.columns, shape.rows} * (cellSize + spacing) - spacing + Extent(padding);
}

void GridLayout::Arrange(std::vector<Slot>& slots, Vec2 room) const {
  const Shape shape = ShapeFor(static_cast<int>(slots.size()), room.x);
  const Rect block = Aligned(*this, Measure(slots, room) - Extent(padding), room);
  const Vec2 first{block.min.x, block.max.y - cellSize.y};
  int index = 0;
  for (Slot& slot : slots) {
    // With `rows` set to 3, cells fill downward first and index 4 lands in column 1, row 1;
    // otherwise they fill row by row.
    const int column = rows > 0 ? index / rows : index % shape.columns;
    const int row = rows > 0 ? index % rows : index / shape.columns;
    const Vec2 corner = first + Vec2{column, -row} * (cellSize + spacing);
    slot.place = {corner, corner + cellSize};
    ++index;
  }
}

}  // namespace engine::ui
