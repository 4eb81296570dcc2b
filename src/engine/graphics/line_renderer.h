#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A ribbon through a list of points: ropes, beams, trails, frames. Fewer than two points draw nothing.
class LineRenderer : public Renderer {
 public:
  static void Describe(Class<LineRenderer>& c);

  std::vector<Vec2> points;
  /// Off, the points are in the object's space and move with it.
  bool worldSpace = true;
  /// Joins the last point to the first.
  bool loop = false;
  /// In world units. `width` and `color` hold at the first point, and all along unless the end has its own.
  float width = 0.05F;
  std::optional<float> endWidth;
  std::optional<Color> endColor;
  /// Repeated along the line with its height fitted to the width, for chains and braids; or stretched over it once.
  Sprite sprite;
  bool stretchSprite = false;
  /// An edge of this width on both sides, to match the outlines of the art.
  float outlineWidth = 0;
  Color outlineColor{0.137F, 0.157F, 0.22F, 1};

  void Draw(Painter& painter, const Pose& pose) const override;
};

}  // namespace engine
