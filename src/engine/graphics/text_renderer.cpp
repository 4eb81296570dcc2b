/*
 * Places a text at its object's position and passes it to the painter, with the component's fields
 * gathered into a fresh TextStyle at each draw.
 */
#include "engine/graphics/text_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/describe.h"

namespace engine {

void TextRenderer::Describe(Class<TextRenderer>& c) {
  c.Base<Renderer>()
      .Field("text", &TextRenderer::text)
      .Field("size", &TextRenderer::size)
      .Field("align", &TextRenderer::align)
      .Field("verticalAlign", &TextRenderer::verticalAlign)
      .Field("wrapWidth", &TextRenderer::wrapWidth)
      .Field("outlineWidth", &TextRenderer::outlineWidth)
      .Field("outlineColor", &TextRenderer::outlineColor);
}

void TextRenderer::Draw(Painter& painter, const Pose& pose) const {
  // A text stays readable on an object that has turned to face the other way.
  painter.Transform({pose.position, pose.angle, {std::abs(pose.scale.x), std::abs(pose.scale.y)}});
  // The rectangle has no height, so vertical alignment works about y = 0. A wrapWidth of 4 makes
  // it run from 0 to 4, -2 to 2 or -4 to 0, which puts the text's left edge, middle or right edge
  // at the object's position. A width of 0 leaves a single point.
  const float left = align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? -wrapWidth / 2 : -wrapWidth;
  painter.DrawText(text, {{left, 0}, {left + wrapWidth, 0}},
                   {.size = size,
                    .color = color,
                    .align = align,
                    .verticalAlign = verticalAlign,
                    .wrap = wrapWidth > 0,
                    .outlineWidth = outlineWidth,
                    .outlineColor = outlineColor});
}

}  // namespace engine
