#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine {

/// Finds room for small pictures on a square sheet, in rows of about equal height. Nothing is ever given back.
class Shelves {
 public:
  explicit Shelves(int side) : side_(side) {}

  /// The corner of a free place of that size, which is taken from now on; none when the sheet is too full.
  std::optional<Vec2> Take(int width, int height);

 private:
  struct Shelf {
    int bottom;
    int height;
    int filled;
  };

  int side_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
