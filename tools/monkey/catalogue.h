#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace monkey {

/// An item on offer, by the names of the controls that pick it.
struct Ware {
  std::string tab;
  std::string cell;
  /// The directions of the sides of the room that it can be fixed to; zero for the open space.
  std::vector<engine::Vec2> sides{{}};
};

/// Everything in the item bar of this scene, owned or not; nothing where there is no bar.
std::vector<Ware> Catalogue();

}  // namespace monkey
