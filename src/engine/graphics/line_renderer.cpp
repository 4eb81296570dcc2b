/*
 * Draws a line through its points, after moving them by the object's pose unless they are in world
 * space already. An end without a width or colour of its own takes that of the start. An outline
 * is a wider line drawn first, beneath the other.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/describe.h"

namespace engine {

void LineRenderer::Describe(Class<LineRenderer>& c) {
  c.Base<Renderer>()
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("width", &LineRenderer::width)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("endColor", &LineRenderer::endColor)
      .Field("sprite", &LineRenderer::sprite)
      .Field("stretchSprite", &LineRenderer::stretchSprite)
      .Field("outlineWidth", &LineRenderer::outlineWidth)
      .Field("outlineColor", &LineRenderer::outlineColor);
}

void LineRenderer::Draw(Painter& painter, const Pose& pose) const {
  std::vector<Vec2> path = points;
  if (!worldSpace) {
    for (Vec2& point : path) point = pose.ToOuter(point);
  }
  const Stroke stroke{width, color, endWidth.value_or(width), endColor.value_or(color), loop, sprite, stretchSprite};
  if (outlineWidth > 0) {
    painter.DrawLine(
        path, {stroke.width + 2 * outlineWidth, outlineColor.WithAlpha(outlineColor.a * stroke.color.a),
               stroke.endWidth + 2 * outlineWidth, outlineColor.WithAlpha(outlineColor.a * stroke.endColor.a), loop});
  }
  painter.DrawLine(path, stroke);
}

}  // namespace engine
