#pragma once

#include <vector>

#include "engine/ui/frame.h"

namespace engine::ui {

/// Places its object's active children in sibling order. Their anchors and local positions then do not count; their
/// scales and angles apply afterwards, without moving their neighbours.
class Layout : public Component {
 public:
  static void Describe(Class<Layout>& c);

  Margins padding;
  /// Where the children gather when there is room to spare: an anchor's name, such as "left" or "top".
  Anchor align;
  /// Makes the object just large enough for its children, along the axes where its frame does not stretch.
  bool fit = false;

  /// A child's wish, which `Arrange` answers in `place`, measured from the centre of the layout's own rectangle.
  struct Slot {
    Vec2 size;
    float grow = 0;
    Rect place;
  };
  /// The size that the slots need, padding included. `room` is what its frame would give it.
  virtual Vec2 Measure(const std::vector<Slot>& slots, Vec2 room) const = 0;
  virtual void Arrange(std::vector<Slot>& slots, Vec2 room) const = 0;
};

/// What rows and columns share. Each child keeps its frame's size.
class Line : public Layout {
 public:
  static void Describe(Class<Line>& c);

  float spacing = 0;
  /// Stretches the children across the line: to a row's height or a column's width.
  bool fill = false;

  Vec2 Measure(const std::vector<Slot>& slots, Vec2 room) const override;
  void Arrange(std::vector<Slot>& slots, Vec2 room) const override;

 protected:
  explicit Line(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

/// From left to right.
class Row : public Line {
 public:
  Row() : Line(false) {}
};

/// From top to bottom.
class Column : public Line {
 public:
  Column() : Line(true) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
 public:
  static void Describe(Class<GridLayout>& c);

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// 0 for as many as there is room for.
  int columns = 0;
  /// Above 0, the grid has that many rows and fills column by column instead.
  int rows = 0;

  Vec2 Measure(const std::vector<Slot>& slots, Vec2 room) const override;
  void Arrange(std::vector<Slot>& slots, Vec2 room) const override;

 private:
  struct Shape {
    int columns;
    int rows;
  };
  Shape ShapeFor(int count, float width) const;
};

}  // namespace engine::ui
