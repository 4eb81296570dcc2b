/*
 * Fills a polygon by cutting it into triangles and drawing those that reach into view. The
 * triangles are kept between frames, beside a copy of the points they were made from, so that
 * `Draw` cuts again only after a change.
 */
#include "engine/graphics/polygon_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/shapes.h"
#include "engine/polygon.h"
#include "engine/scene/describe.h"

namespace engine {

void PolygonRenderer::Describe(Class<PolygonRenderer>& c) {
  c.Base<Renderer>().Field("points", &PolygonRenderer::points).Field("sprite", &PolygonRenderer::sprite);
}

std::optional<Rect> PolygonRenderer::LocalBounds() const { return BoundsOf(points); }

void PolygonRenderer::Draw(Painter& painter, const Pose& pose) const {
  // `points` is public and can be edited without notice, so the whole list is compared.
  if (points != triangulated_) {
    triangulated_ = points;
    triangles_ = TrianglesOf(points);
  }
  painter.Transform(pose);
  const Rect view = painter.View();
  for (size_t i = 0; i < triangles_.size(); i += 3) {
    const auto corners = std::span(triangles_).subspan(i, 3);
    const Rect bounds = BoundsOf(corners);
    if (!bounds.Overlaps(view)) continue;
    if (sprite) {
      const Painter::Scope scope(painter);
      painter.Clip(corners);
      // Each triangle passes the same `sprite.Bounds()` as its tile, so the pattern runs on across
      // the cuts.
      painter.DrawTiled(sprite, bounds, sprite.Bounds(), color);
    } else {
      painter.DrawTriangles(
          std::array<Vertex, 3>{{{corners[0], {}, color}, {corners[1], {}, color}, {corners[2], {}, color}}});
    }
  }
}

}  // namespace engine
