#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A filled shape, such as terrain. Give it a rim with a `LineRenderer` through the same points.
class PolygonRenderer : public Renderer {
 public:
  static void Describe(Class<PolygonRenderer>& c);

  /// A simple polygon of either winding, in the object's space.
  std::vector<Vec2> points;
  /// Repeated over the shape at its own size; without one the fill is plain `color`.
  Sprite sprite;

  std::optional<Rect> LocalBounds() const override;
  void Draw(Painter& painter, const Pose& pose) const override;

 private:
  // Long terrain is too costly to triangulate every frame.
  mutable std::vector<Vec2> triangulated_;
  mutable std::vector<Vec2> triangles_;
};

}  // namespace engine
