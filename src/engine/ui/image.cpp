/*
 * Paints a picture into its rectangle and tells how opaque it is at a pixel. Both fit the
 * rectangle first, then apply the filled share, then map the result to the sprite according to the
 * mode. Painting leaves that mapping to the painter, while `OpacityAt` computes it through
 * `ShareOfSprite`, so a change to how the sprite is placed has to be made on both sides.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/graphics/painter.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/describe.h"

namespace engine::ui {
namespace {

Vec2 NativeSize(const Sprite& sprite) { return sprite.Size() * kSvgUnitsPerUnit; }

bool IsSliced(const Image& image) {
  if (image.mode != Image::Mode::kAuto) return image.mode == Image::Mode::kSliced;
  const Border border = image.sprite.Borders();
  return border.left + border.top + border.right + border.bottom > 0;
}

Rect FittedRect(const Image& image, Vec2 room) {
  if (image.mode != Image::Mode::kKeepAspect) return Rect::Around({}, room);
  const Vec2 native = NativeSize(image.sprite);
  // The smaller ratio wins, so neither side overflows: a 200 by 100 sprite in a 100 by 100 room is
  // drawn at 0.5, as 100 by 50.
  return Rect::Around({}, native * std::min(room.x / native.x, room.y / native.y));
}

Rect FilledPart(Rect rect, Image::Fill from, float amount) {
  // The side opposite `from` gives way: a rectangle 200 wide, a quarter filled from the left,
  // loses 150 at its right. Radial matches no case and gets the rectangle back whole.
  const Vec2 missing = rect.Size() * (1 - amount);
  if (from == Image::Fill::kLeft) rect.max.x -= missing.x;
  if (from == Image::Fill::kRight) rect.min.x += missing.x;
  if (from == Image::Fill::kBottom) rect.max.y -= missing.y;
  if (from == Image::Fill::kTop) rect.min.y += missing.y;
  return rect;
}

void PaintWhole(Painter& painter, const Image& image, const Rect& rect, Color color) {
  if (!image.sprite) {
    painter.FillRect(rect, color);
  } else if (IsSliced(image)) {
    painter.DrawSliced(image.sprite, rect, color, kSvgUnitsPerUnit);
  } else if (image.mode == Image::Mode::kTiled) {
    const Vec2 tile = NativeSize(image.sprite);
    const Vec2 corner = rect.min + image.tileOffset * tile;
    painter.DrawTiled(image.sprite, rect, {corner, corner + tile}, color);
  } else {
    painter.DrawStretched(image.sprite, rect, color);
  }
}

/// A quarter turn at a time, since a clip has to be convex.
void PaintRadial(Painter& painter, const Image& image, const Rect& rect, Color color) {
  constexpr int kQuarter = 90;
  const float sweep = image.fillAmount * 360;
  // The arms are as long as the diagonal because the straight edge between two arms a quarter turn
  // apart comes as near as 0.71 of their length, which still clears the corners at half the
  // diagonal.
  const Vec2 top = kUp * rect.Size().Length();
  // At a fill of 0.6 the sweep is 216 degrees, painted as 0 to 90, 90 to 180 and 180 to 216.
  for (int quarter = 0; static_cast<float>(quarter * kQuarter) < sweep; ++quarter) {
    const auto from = static_cast<float>(quarter * kQuarter);
    const std::array wedge{Vec2{}, top.Rotated(-from), top.Rotated(-std::min(from + kQuarter, sweep))};
    const Painter::Scope scope(painter);
    painter.Clip(wedge);
    PaintWhole(painter, image, rect, color);
  }
}

/// Where a distance along one side of a sliced picture falls in the sprite, as a share of it: the ends keep their
/// size, as `Painter::DrawSliced` draws them, and the middle stretches.
float SlicedShare(float along, float length, float low, float high, float native, float scale) {
  // With borders of 1 in a sprite 4 wide, drawn 100 long at scale 10, 5 along gives 0.125, 50
  // gives 0.5 and 95 gives 0.875.
  if (along < low * scale) return along / scale / native;
  if (along > length - high * scale) return 1 - (length - along) / scale / native;
  const float middle = length - (low + high) * scale;
  return (low + (along - low * scale) / std::max(middle, 1e-6F) * (native - low - high)) / native;
}

/// A point of the drawn rectangle as a share of the sprite, from (0, 0) at its bottom left.
Vec2 ShareOfSprite(const Image& image, const Rect& rect, Vec2 point) {
  const Vec2 along = point - rect.min;
  if (image.mode == Image::Mode::kTiled) {
    // Subtracting the offset undoes the shift that `PaintWhole` adds, and `floor` wraps negative
    // positions as well: -0.25 becomes 0.75.
    const Vec2 tiles = ShareOf({{}, NativeSize(image.sprite)}, along) - image.tileOffset;
    return {tiles.x - std::floor(tiles.x), tiles.y - std::floor(tiles.y)};
  }
  if (!IsSliced(image)) return ShareOf(rect, point);
  const Border border = image.sprite.Borders();
  const Vec2 size = image.sprite.Size();
  float scale = kSvgUnitsPerUnit;
  // Borders that do not fit shrink on both axes alike: with 1 at the left and right and a width of
  // 20, the scale is at most 10.
  if (border.left + border.right > 0) scale = std::min(scale, rect.Size().x / (border.left + border.right));
  if (border.bottom + border.top > 0) scale = std::min(scale, rect.Size().y / (border.bottom + border.top));
  return {SlicedShare(along.x, rect.Size().x, border.left, border.right, size.x, scale),
          SlicedShare(along.y, rect.Size().y, border.bottom, border.top, size.y, scale)};
}

}  // namespace

void Image::Describe(Class<Image>& c) {
  c.Base<Graphic>().Field("sprite", &Image::sprite).Field("mode", &Image::mode).Field("fill", &Image::fill);
  c.Field("fillAmount", &Image::fillAmount).Field("tileOffset", &Image::tileOffset);
  c.Operation("SetSprite", &Image::SetSprite).Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::Paint(Painter& painter, const Placement& placement, Color tint) const {
  // The negated comparison also stops a NaN amount. Keeping the aspect needs a sprite, whose size
  // `FittedRect` divides by.
  if (!(fillAmount > 0) || (!sprite && mode == Mode::kKeepAspect)) return;
  const Rect rect = FittedRect(*this, placement.size);
  tint = tint * color;
  if (fillAmount >= 1) {
    PaintWhole(painter, *this, rect, tint);
  } else if (fill == Fill::kRadial) {
    PaintRadial(painter, *this, rect, tint);
  } else if (IsSliced(*this)) {
    // Shortened rather than cut, so that a bar keeps its rounded end.
    PaintWhole(painter, *this, FilledPart(rect, fill, fillAmount), tint);
  } else {
    const Painter::Scope scope(painter);
    painter.Clip(FilledPart(rect, fill, fillAmount));
    PaintWhole(painter, *this, rect, tint);
  }
}

float Image::OpacityAt(const Placement& placement, Vec2 pixel) const {
  if (!(fillAmount > 0) || (!sprite && mode == Mode::kKeepAspect)) return 0;
  const Rect rect = FittedRect(*this, placement.size);
  const Vec2 point = placement.pose.ToInner(pixel);
  const bool cut = fillAmount < 1 && fill != Fill::kRadial;
  if (!(cut ? FilledPart(rect, fill, fillAmount) : rect).Contains(point)) return 0;
  if (fillAmount < 1 && fill == Fill::kRadial) {
    // Turns the angle into degrees clockwise from the top: up is 90, which gives 360 and so 0;
    // right is 0, which gives 450 and so 90.
    const float clockwise = std::fmod(450 - (point - rect.Center()).Angle(), 360.0F);
    if (clockwise > fillAmount * 360) return 0;
  }
  if (!sprite) return color.a;
  const PixelBuffer& pixels = sprite.Pixels();
  // A partly filled sliced picture is painted shortened, so the point is looked up in the
  // shortened rectangle; a clipped one uses the whole.
  const Vec2 at = ShareOfSprite(*this, IsSliced(*this) ? FilledPart(rect, fill, cut ? fillAmount : 1) : rect, point) *
                  Vec2(static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height()));
  return color.a * pixels.At(static_cast<int>(at.x), static_cast<int>(at.y)).a / 255.0F;
}

}  // namespace engine::ui
