#pragma once

#include <span>
#include <vector>

#include "engine/graphics/painter.h"

namespace engine {

/// The quadrilaterals, four vertices each, that show a line. `pixel` is the size of a screen pixel in its units.
std::vector<Vertex> RibbonQuads(std::span<const Vec2> points, const Stroke& stroke, float pixel);

}  // namespace engine
