/*
 * Draws marked-up writing and measures it for touches. Painting and measuring share `Style`, so
 * the rectangle that answers a touch follows the same size, alignment, wrapping and shrinking as
 * the letters drawn.
 */
#include "engine/ui/text.h"

#include "engine/graphics/painter.h"
#include "engine/scene/describe.h"

namespace engine::ui {
namespace {

// Reduces an anchor to one of three alignments: 0 gives the low one, 0.5 the middle and 1 the high
// one. 0.25 and 0.75 themselves count as middle.
template <class Alignment>
Alignment Nearest(float fraction, Alignment low, Alignment middle, Alignment high) {
  return fraction < 0.25F ? low : fraction > 0.75F ? high : middle;
}

}  // namespace

void Text::Describe(Class<Text>& c) {
  c.Base<Graphic>().Field("text", &Text::text).Field("size", &Text::size).Field("align", &Text::align);
  c.Field("wrap", &Text::wrap).Field("shrink", &Text::shrink);
  c.Field("outline", &Text::outline).Field("outlineColor", &Text::outlineColor).Operation("SetText", &Text::SetText);
}

std::string Text::PlainText() const { return engine::PlainText(text); }

TextStyle Text::Style(Color tint) const {
  return {.size = size,
          .color = color * tint,
          .align = Nearest(align.min.x, TextAlign::kLeft, TextAlign::kCenter, TextAlign::kRight),
          .verticalAlign = Nearest(align.min.y, VerticalAlign::kBottom, VerticalAlign::kMiddle, VerticalAlign::kTop),
          .wrap = wrap,
          .shrinkToFit = shrink,
          .outlineWidth = outline,
          .outlineColor = outlineColor};
}

Rect Text::WritingRect(Vec2 frameSize) const {
  if (text.empty()) return {};
  return LaidOut(frameSize).bounds;
}

TextLayout Text::LaidOut(Vec2 frameSize) const { return LayOutText(text, Rect::Around({}, frameSize), Style({})); }

float Text::OpacityAt(const Placement& placement, Vec2 pixel) const {
  // `WritingRect` is centred on the object's origin, so bringing the pixel into the object's space
  // makes the test hold for turned and scaled writing. The blank rest of the frame gives 0.
  return WritingRect(placement.size).Contains(placement.pose.ToInner(pixel)) ? color.a : 0;
}

void Text::Paint(Painter& painter, const Placement& placement, Color tint) const {
  if (text.empty()) return;
  painter.DrawText(text, placement.LocalRect(), Style(tint));
}

}  // namespace engine::ui
