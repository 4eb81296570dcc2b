/*
 * Draws a sprite at an object's pose, mirrored, sliced, tiled or cut to an outline as its fields
 * say. `Draw` lays down the highlight's shifted silhouettes first and the picture over them, both
 * through `DrawPicture`. That places `PictureRect` in the object's space and clips it to the
 * outline's triangles.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/shapes.h"
#include "engine/polygon.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// The rim is the silhouette, drawn shifted in this many directions.
constexpr int kHighlightCopies = 12;

}  // namespace

void SpriteRenderer::Describe(Class<SpriteRenderer>& c) {
  c.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size)
      .Field("tileOffset", &SpriteRenderer::tileOffset)
      .Field("highlight", &SpriteRenderer::highlight)
      .Field("highlightWidth", &SpriteRenderer::highlightWidth)
      .Field("outline", &SpriteRenderer::outline_);
}

Vec2 SpriteRenderer::WorldToPixel(Vec2 worldPoint) const {
  // A flip is its own inverse: with `flipX`, a local x of 0.3 shows what the picture has at -0.3.
  return sprite.ToPixel(object().ToLocal(worldPoint) * Flip());
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  // The outline is already in the object's space, so no flip is applied to it.
  if (!outline_.empty()) return BoundsOf(outline_);
  const Rect picture = PictureRect();
  return Rect::Spanning(picture.min * Flip(), picture.max * Flip());
}

void SpriteRenderer::Draw(Painter& painter, const Pose& pose) const {
  if (highlight.a > 0) {
    const Painter::Scope scope(painter);
    painter.SetSilhouette(true);
    for (int i = 0; i < kHighlightCopies; ++i) {
      // Steps of 30 degrees. The shift is added to the pose's position, so the object's scale does
      // not widen the rim.
      const Vec2 shift = Vec2::FromAngle(360.0F * static_cast<float>(i) / kHighlightCopies) * highlightWidth;
      DrawPicture(painter, {pose.position + shift, pose.angle, pose.scale}, highlight.WithAlpha(highlight.a * color.a));
    }
  }
  DrawPicture(painter, pose, color);
}

void SpriteRenderer::OnCloned(const Component& original) {
  sprite = static_cast<const SpriteRenderer&>(original).sprite;
}

Rect SpriteRenderer::PictureRect() const {
  if (drawMode == DrawMode::kSimple) return sprite.Bounds();
  // A size of 4 by 2 with a pivot of (0.25, 0.5) spans (-1, -1) to (3, 1).
  return Rect::Spanning(-size * sprite.Pivot(), size - size * sprite.Pivot());
}

void SpriteRenderer::DrawPicture(Painter& painter, const Pose& pose, Color tint) const {
  const Rect rect = PictureRect();
  const auto fill = [&] {
    if (drawMode == DrawMode::kSimple) return painter.DrawStretched(sprite, rect, tint);
    if (drawMode == DrawMode::kSliced) return painter.DrawSliced(sprite, rect, tint);
    // One tile of the pattern is placed here: with tiles 2 units wide, an x offset of 0.25 moves
    // it by 0.5.
    const Vec2 corner = rect.min + tileOffset * sprite.Size();
    painter.DrawTiled(sprite, rect, {corner, corner + sprite.Size()}, tint);
  };
  const Painter::Scope scope(painter);
  painter.Transform({pose.position, pose.angle, pose.scale * Flip()});
  if (outline_.empty()) return fill();

  const std::vector<Vec2> triangles = TrianglesOf(outline_);
  for (size_t i = 2; i < triangles.size(); i += 3) {
    const Painter::Scope triangleScope(painter);
    // The transform above mirrors whatever is drawn, so the corners are mirrored beforehand and
    // land where the outline has them. The whole picture is then drawn again for each triangle.
    painter.Clip(std::array{triangles[i - 2] * Flip(), triangles[i - 1] * Flip(), triangles[i] * Flip()});
    fill();
  }
}

}  // namespace engine
