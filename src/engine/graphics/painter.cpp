/*
 * Turns sprites, shapes, lines and text into textured polygons in pixels for a draw target. The
 * current space, the drawable bounds and the blend settings form a state that a Scope saves and
 * restores, while the clip regions lie in a list beside it. AddPolygons is the way to the target:
 * it maps corners to pixels, drops what is not finite or out of reach, and has the rest cut by the
 * regions. Texture resolution follows the current space, so Transform has to come before the
 * drawing it is meant for.
 */
#include "engine/graphics/painter.h"

#include <fmt/core.h>

#include "engine/graphics/clipper.h"
#include "engine/graphics/draw_target.h"
#include "engine/graphics/ribbon.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_texture.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/typeface.h"
#include "engine/per_run.h"
#include "engine/polygon.h"

namespace engine {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
// Beyond this count DrawTiled stretches the sprite once over the whole rectangle instead.
constexpr float kMostTiles = 20000;
constexpr int kCircleCorners = 40;
constexpr size_t kMostOutlineCorners = 8;
/// In pixels. Leaving out a smaller picture's clear corners saves less than the further triangles cost.
constexpr float kSmallestTrimmedArea = 80 * 80;

// In pixels. Type up to `kLargestExactType` is rasterised at its exact size; larger type in steps, and then scaled.
constexpr float kSmallestType = 2;
constexpr float kLargestExactType = 48;
constexpr float kLargestType = 256;
constexpr float kLongestRun = 4000;

/// Maps one space into another; unlike a `Pose`, it composes exactly under uneven scales.
struct Affine {
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
  // Solves for the shares of both axes by cross products. Axes that are parallel or zero make the
  // divisor zero and the result not finite, which View checks for.
  Vec2 Undo(Vec2 point) const {
    return Vec2(Cross(point - origin, yAxis), Cross(xAxis, point - origin)) / Cross(xAxis, yAxis);
  }
  // The inner pose acts first, then this one. Each axis is carried through by itself, so a turn
  // inside an uneven scale keeps its shear.
  Affine Then(const Pose& inner) const {
    const Vec2 turn = Vec2::FromAngle(inner.angle);
    return {Apply(inner.position), Turn(turn * inner.scale.x), Turn(turn.Perpendicular() * inner.scale.y)};
  }
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
};

/// The one resolution that serves a picture scaled unevenly.
float Evened(Vec2 density) {
  const float low = std::min(std::abs(density.x), std::abs(density.y));
  const float high = std::max(std::abs(density.x), std::abs(density.y));
  return std::min(high, 2 * low);
}

/// The edges of a sliced picture's three bands along one axis.
std::array<float, 4> Bands(float from, float to, float firstBand, float lastBand) {
  return {from, from + firstBand, to - lastBand, to};
}

// Above the exact range, sizes go up to the next quarter power of two, so that growing text reuses
// a texture for a while: 50 becomes 53.8, then 53.875 in eighths. A run 100 sizes long is held to
// 4000 / 100 = 40.
float RasterSize(float pixelSize, float widthInSizes) {
  if (pixelSize > kLargestExactType) pixelSize = std::exp2(std::ceil(4 * std::log2(pixelSize)) / 4);
  return std::round(8 * std::min({pixelSize, kLargestType, kLongestRun / widthInSizes})) / 8;
}

}  // namespace

struct Painter::Impl {
  struct State {
    Affine toScreen;
    /// The pixels round all that can be drawn on.
    Rect reach;
    // How many entries of `regions` belong to this state; closing a Scope cuts the list back to
    // it.
    size_t regionCount = 0;
    bool additive = false;
    bool silhouette = false;
  };

  DrawTarget& target;
  State state;
  std::vector<State> saved;
  // In screen pixels, so a later Transform does not move a clip that is already set.
  std::vector<ClipRegion> regions;

  // Compares bounds only, so a turned rectangle may pass though none of it is seen. It spares the
  // caller from fetching a texture in vain.
  bool Shows(const Rect& rect) const {
    std::array<Vec2, 4> corners = CornersOf(rect);
    for (Vec2& corner : corners) corner = state.toScreen.Apply(corner);
    const Rect pixels = BoundsOf(corners);
    return pixels.Size().IsFinite() && pixels.Overlaps(state.reach);
  }

  /// The texture for a sprite whose world units become `scale` units of the current space.
  const Texture* TextureOf(const Sprite& sprite, Vec2 scale) const {
    // Without a texture, polygons show their corner colours alone.
    if (!sprite) return nullptr;
    return &SpriteTexture(target, *sprite.data(), Evened(state.toScreen.Scale() * scale), state.silhouette);
  }
  // Divides by the sprite's size, so callers turn away an empty sprite first.
  const Texture* TextureFilling(const Sprite& sprite, Vec2 size) const {
    return TextureOf(sprite, {size.x / sprite.Size().x, size.y / sprite.Size().y});
  }

  /// Draws convex polygons of `N` corners each.
  template <size_t N>
  void AddPolygons(std::span<const Vertex> vertices, const Texture* texture) {
    // Corners left over at the end, fewer than `N`, are ignored.
    for (; vertices.size() >= N; vertices = vertices.subspan(N)) {
      std::array<Vertex, N> polygon;
      std::array<Vec2, N> pixels;
      for (size_t i = 0; i < N; ++i) {
        pixels[i] = state.toScreen.Apply(vertices[i].position);
        polygon[i] = {pixels[i], vertices[i].uv, vertices[i].color};
      }
      if (!std::ranges::all_of(pixels, &Vec2::IsFinite) || !BoundsOf(pixels).Overlaps(state.reach)) continue;
      ClipToRegions(polygon, regions,
                    [&](std::span<const Vertex> piece) { target.Add(piece, texture, state.additive); });
    }
  }

  void AddRect(const Rect& rect, const Rect& uv, Color color, const Texture* texture) {
    const std::array<Vec2, 4> corners = CornersOf(rect);
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {corners[i], uvs[i], color};
    AddPolygons<4>(quad, texture);
  }

  /// The whole picture, but for the clear parts round a large one: smoke lies many layers deep.
  void AddPicture(const Rect& rect, Color color, const Texture& texture) {
    const Polygon& outline = texture.outline;
    const Vec2 pixels = rect.Size() * state.toScreen.Scale();
    // A picture of 100 by 50 pixels stays below the limit of 6400 and is drawn whole.
    if (outline.empty() || outline.size() > kMostOutlineCorners || pixels.x * pixels.y < kSmallestTrimmedArea) {
      return AddRect(rect, kWholePicture, color, &texture);
    }
    std::array<Vertex, kMostOutlineCorners> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
      // The last corner is repeated up to the fixed count. The triangles this adds have no area,
      // and the target leaves them out.
      const Vec2 uv = outline[std::min(i, outline.size() - 1)];
      corners[i] = {rect.min + uv * rect.Size(), uv, color};
    }
    AddPolygons<kMostOutlineCorners>(corners, &texture);
  }

  void AddRegion(std::span<const Vec2> polygon, bool keepsOutside) {
    ClipRegion region{.keepsOutside = keepsOutside};
    for (const Vec2 corner : polygon) region.corners.push_back(state.toScreen.Apply(corner));
    // A mirrored space or a clockwise polygon turns the order round, and the clipper tells inside
    // from outside by it.
    if (SignedArea(region.corners) < 0) std::ranges::reverse(region.corners);
    const Rect pixels = BoundsOf(region.corners);
    // Clipping to a shape without area leaves nothing to draw, which the empty reach ensures
    // without a region. Clipping such a shape out changes nothing.
    const bool hasArea = polygon.size() >= 3 && pixels.Size().x > 0 && pixels.Size().y > 0;
    // Only a clip to the inside narrows the reach, since drawing goes on all round a shape that is
    // cut out.
    if (!keepsOutside)
      state.reach = hasArea && pixels.Overlaps(state.reach) ? OverlapOf(state.reach, pixels) : kNowhere;
    if (hasArea) regions.push_back(std::move(region));
    state.regionCount = regions.size();
  }

  // Draws a run as one rectangle with a texture of its whole text, cached by size, outline and
  // text. The colour is only a tint, so runs that differ in nothing else share the texture.
  void AddRun(const TextRun& run, float size, float outlineWidth, Color color) {
    auto& typeface = PerRun<Typeface>();
    const float width = typeface.Width(run.text);
    const float density = Evened(state.toScreen.Scale());
    const float pixelSize = RasterSize(size * density, width);
    if (pixelSize < kSmallestType || !Shows({run.origin - Vec2(1, 1) * size, run.origin + Vec2(width + 1, 2) * size})) {
      return;
    }
    // Exact means that one texture pixel covers one screen pixel, which needs an unturned space
    // and a size that RasterSize left nearly as it was.
    const bool exact = state.toScreen.IsUpright() && std::abs(pixelSize - size * density) < 0.1F;
    // The width of one texture pixel in the current space. Type of size 0.5 at 40 pixels per unit
    // is rasterised at 20, so it is 1 / 40 = 0.025.
    const float pixel = exact ? 1 / density : size / pixelSize;
    // A quarter pixel is forgiven before rounding up: 1.2 pixels give 1, 1.3 give 2, and 0.2 give
    // 0.
    const int outline = static_cast<int>(std::min(std::ceil(outlineWidth / pixel - 0.25F), pixelSize));
    // With no outline pixels the texture would be the plain text, drawn in the outline's colour.
    if (outlineWidth > 0 && outline == 0) return;

    const Texture& texture = target.Textures().Get(fmt::format("T{} {} {}", pixelSize, outline, run.text), 0, false,
                                                   [&] { return typeface.Rasterise(run.text, pixelSize, outline); });
    Vec2 origin = run.origin;
    if (exact) {  // On whole pixels, the filter leaves it sharp.
      const Vec2 onScreen = state.toScreen.Apply(origin);
      origin = state.toScreen.Undo({std::round(onScreen.x), std::round(onScreen.y)});
    }
    // From the run's origin to the texture's lower left corner, in texture pixels. With an outline
    // of 2, an ascent of 15 and a texture 24 high, that is (-2, 15 + 2 - 24) = (-2, -7).
    const Vec2 corner(-outline, typeface.Ascent(run.text, pixelSize) + static_cast<float>(outline) - texture.size.y);
    AddRect({origin + corner * pixel, origin + (corner + texture.size) * pixel}, kWholePicture, color, &texture);
  }

  /// Overlaps nothing.
  static constexpr Rect kNowhere{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
};

// The space starts out as the target's own, one unit to a pixel, and the reach as its whole area.
Painter::Painter(DrawTarget& target) : impl_(new Impl{target, {.reach = {{}, target.Size()}}}) {}

Painter::~Painter() = default;

Painter::Scope::Scope(Painter& painter) : painter_(painter) { painter.impl_->saved.push_back(painter.impl_->state); }

// Takes back the newest saved state, so scopes have to close in the reverse order of their
// opening. The list of regions is cut only after the state is back, as the count comes from there.
Painter::Scope::~Scope() {
  Impl& impl = *painter_.impl_;
  impl.state = impl.saved.back();
  impl.saved.pop_back();
  impl.regions.resize(impl.state.regionCount);
}

// Adds to the current space rather than replacing it, and lasts until the enclosing Scope closes.
void Painter::Transform(const Pose& pose) { impl_->state.toScreen = impl_->state.toScreen.Then(pose); }

void Painter::Clip(const Rect& rect) { Clip(CornersOf(rect)); }

void Painter::Clip(std::span<const Vec2> polygon) { impl_->AddRegion(polygon, false); }

void Painter::ClipOut(std::span<const Vec2> polygon) { impl_->AddRegion(polygon, true); }

void Painter::SetAdditive(bool additive) { impl_->state.additive = additive; }

void Painter::SetSilhouette(bool silhouette) { impl_->state.silhouette = silhouette; }

// The upright bounds of the reach in the current space, so in a turned space it holds more than
// can be seen. A space flattened to nothing, or a clip that leaves nothing, gives corners that are
// not finite and so a default rectangle.
Rect Painter::View() const {
  std::array<Vec2, 4> corners = CornersOf(impl_->state.reach);
  for (Vec2& corner : corners) corner = impl_->state.toScreen.Undo(corner);
  return std::ranges::all_of(corners, &Vec2::IsFinite) ? BoundsOf(corners) : Rect{};
}

float Painter::PixelsPerUnit() const { return Evened(impl_->state.toScreen.Scale()); }

void Painter::DrawSprite(const Sprite& sprite, const Pose& pose, Color tint) {
  const Scope scope(*this);
  Transform(pose);
  DrawStretched(sprite, sprite.Bounds(), tint);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& rect, Color tint) {
  if (!sprite || tint.a <= 0 || !impl_->Shows(rect)) return;
  impl_->AddPicture(rect, tint, *impl_->TextureFilling(sprite, rect.Size()));
}

// Cuts the picture into three by three parts: the corners keep their proportions, the edges
// stretch along one axis and the middle along both.
void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale) {
  const Border border = sprite.Borders();
  const Vec2 borders(border.left + border.right, border.bottom + border.top);
  if (borders == Vec2()) return DrawStretched(sprite, rect, tint);
  if (tint.a <= 0 || !impl_->Shows(rect)) return;

  // Both axes shrink alike, so that round corners stay round.
  float scale = borderScale;
  // Borders of 4 units in a rectangle 2 wide bring the scale down to 0.5, so that the bands meet
  // but do not cross.
  if (borders.x > 0) scale = std::min(scale, rect.Size().x / borders.x);
  if (borders.y > 0) scale = std::min(scale, rect.Size().y / borders.y);
  if (scale <= 0) return;

  const Vec2 size = sprite.Size();
  const auto xs = Bands(rect.min.x, rect.max.x, border.left * scale, border.right * scale);
  const auto ys = Bands(rect.min.y, rect.max.y, border.bottom * scale, border.top * scale);
  const auto us = Bands(0, 1, border.left / size.x, border.right / size.x);
  const auto vs = Bands(0, 1, border.bottom / size.y, border.top / size.y);
  // The resolution follows the corners' scale, not that of the stretched middle.
  const Texture* texture = impl_->TextureOf(sprite, {scale, scale});
  for (size_t y = 1; y < ys.size(); ++y) {
    for (size_t x = 1; x < xs.size(); ++x) {
      impl_->AddRect({{xs[x - 1], ys[y - 1]}, {xs[x], ys[y]}}, {{us[x - 1], vs[y - 1]}, {us[x], vs[y]}}, tint, texture);
    }
  }
}

// Lays a grid through `firstTile` that runs on in all directions, and draws the tiles that meet
// both the rectangle and the view.
void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Rect& firstTile, Color tint) {
  const Vec2 tileSize = firstTile.Size();
  if (!sprite || tint.a <= 0 || !impl_->Shows(rect)) return;
  const Rect shown = OverlapOf(rect, View());
  // Measured in tiles: with a first tile from 0 to 2, a shown span from 5 to 9 runs from 2.5 to
  // 4.5, so three tiles are drawn, starting with number 2.
  const Vec2 from = ShareOf(firstTile, shown.min);
  const Vec2 to = ShareOf(firstTile, shown.max);
  const Vec2 first(std::floor(from.x), std::floor(from.y));
  const Vec2 count = Vec2(std::ceil(to.x), std::ceil(to.y)) - first;
  // Put this way round, the test also turns away counts that are not numbers, as a tile without
  // size can give.
  if (!(count.x > 0 && count.y > 0)) return;
  if (count.x * count.y > kMostTiles) return DrawStretched(sprite, rect, tint);

  const Texture* texture = impl_->TextureFilling(sprite, tileSize);
  // Neighbouring tiles get their common edge from the same sum, so no gap opens between them.
  const auto corner = [&](int column, int row) { return firstTile.min + (first + Vec2(column, row)) * tileSize; };
  for (int row = 0; row < static_cast<int>(count.y); ++row) {
    for (int column = 0; column < static_cast<int>(count.x); ++column) {
      const Rect tile{corner(column, row), corner(column + 1, row + 1)};
      // A tile that juts out is cut together with its share of the picture, which needs no clip
      // region.
      const Rect part = OverlapOf(tile, rect);
      impl_->AddRect(part, {ShareOf(tile, part.min), ShareOf(tile, part.max)}, tint, texture);
    }
  }
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (color.a > 0) impl_->AddRect(rect, {}, color, nullptr);
}

// A fan of triangles with a rim that fades out over one pixel: a radius of 10 pixels is solid up
// to 9.5 and clear at 10.5.
void Painter::FillCircle(Vec2 center, float radius, Color color) {
  const float pixel = 1 / PixelsPerUnit();
  const float core = std::max(radius - pixel / 2, 0.0F);
  const Color clear = color.WithAlpha(0);
  for (int i = 0; i < kCircleCorners; ++i) {
    const Vec2 from = Vec2::FromAngle(360.0F * static_cast<float>(i) / kCircleCorners);
    const Vec2 to = Vec2::FromAngle(360.0F * static_cast<float>(i + 1) / kCircleCorners);
    const Vertex coreFrom{center + from * core, {}, color};
    const Vertex coreTo{center + to * core, {}, color};
    impl_->AddPolygons<3>(std::array{Vertex{center, {}, color}, coreFrom, coreTo}, nullptr);
    impl_->AddPolygons<4>(std::array{coreFrom, Vertex{center + from * (core + pixel), {}, clear},
                                     Vertex{center + to * (core + pixel), {}, clear}, coreTo},
                          nullptr);
  }
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, const Sprite& sprite) {
  // The sprite's scale is how much of this space the triangles cover for how much of the picture.
  float area = 0;
  float pictureArea = 0;
  for (size_t i = 2; sprite && i < vertices.size(); i += 3) {
    const Vertex& corner = vertices[i];
    // Both sums hold twice the real areas, which cancels out in their ratio.
    area += std::abs(Cross(vertices[i - 1].position - corner.position, vertices[i - 2].position - corner.position));
    pictureArea += std::abs(
        Cross((vertices[i - 1].uv - corner.uv) * sprite.Size(), (vertices[i - 2].uv - corner.uv) * sprite.Size()));
  }
  // Areas grow with the square of the scale, so 16 over 4 gives 2.
  const float scale = pictureArea > 0 && std::isfinite(area) ? std::sqrt(area / pictureArea) : 0;
  impl_->AddPolygons<3>(vertices, impl_->TextureOf(sprite, {scale, scale}));
}

void Painter::DrawLine(std::span<const Vec2> points, const Stroke& stroke) {
  const float scale = stroke.sprite ? std::max(stroke.width, stroke.endWidth) / stroke.sprite.Size().y : 1;
  impl_->AddPolygons<4>(RibbonQuads(points, stroke, 1 / PixelsPerUnit()),
                        impl_->TextureOf(stroke.sprite, {scale, scale}));
}

void Painter::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
  if (text.empty() || style.color.a <= 0 || !(style.size * PixelsPerUnit() >= kSmallestType)) return;
  const TextLayout layout = LayOutText(text, rect, style);
  if (style.outlineWidth > 0) {
    // The layout may settle on another size than the style's, and the outline keeps its
    // proportion: at half the size it is half as wide.
    const float width = style.outlineWidth * layout.size / style.size;
    // All outlines come before any letters, or one run's outline could cover the letters of its
    // neighbour.
    for (const TextRun& run : layout.runs) {
      impl_->AddRun(run, layout.size, width, style.outlineColor.WithAlpha(style.outlineColor.a * run.color.a));
    }
  }
  for (const TextRun& run : layout.runs) impl_->AddRun(run, layout.size, 0, run.color);
}

}  // namespace engine
