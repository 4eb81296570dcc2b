/*
 * Converts between a colour and the hue, saturation and brightness that the picker's markers stand
 * for. A colour set from code is split into these, while a drag changes them and rebuilds the
 * colour; both ways end in `ShowColor`.
 */
#include "engine/ui/color_picker.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace engine::ui {
namespace {

/// `shade` holds the saturation and the brightness. All run from 0 to 1.
Color FromHue(float hue, Vec2 shade) {
  const auto channel = [&](float sixths) {
    // Hue 0 at full shade gives 5, 3 and 1 here for red, green and blue, which clamp to 0, 1 and 1
    // and so yield pure red.
    const float at = std::fmod(sixths + hue * 6, 6.0F);
    return shade.y * (1 - shade.x * Clamp01(std::min(at, 4 - at)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

// `spread` must be above 0, as it divides. For {1, 0, 0.5} the sixths are -0.5, which the added 6
// turns into 5.5, a hue of about 0.92.
float HueOf(Color color, float brightest, float spread) {
  const float sixths = brightest == color.r   ? (color.g - color.b) / spread
                       : brightest == color.g ? (color.b - color.r) / spread + 2
                                              : (color.r - color.g) / spread + 4;
  return std::fmod(sixths + 6, 6.0F) / 6;
}

}  // namespace

void ColorPicker::Describe(Class<ColorPicker>& c) {
  c.Base<Control>().Field("color", &ColorPicker::color).Field("square", &ColorPicker::square);
  c.Field("strip", &ColorPicker::strip).Field("squareMarker", &ColorPicker::squareMarker);
  c.Field("stripMarker", &ColorPicker::stripMarker).Field("preview", &ColorPicker::preview);
  c.Field("onColorChanged", &ColorPicker::onColorChanged).Operation("SetColor", &ColorPicker::SetColor);
}

void ColorPicker::SetColor(Color value) {
  if (value == color) return;
  SetColorWithoutNotify(value);
  onColorChanged.Invoke(color);
}

void ColorPicker::SetColorWithoutNotify(Color value) {
  color = value;
  const float brightest = std::max({color.r, color.g, color.b});
  const float spread = brightest - std::min({color.r, color.g, color.b});
  // A grey keeps the last hue, so the square does not lose its tint. {0.5, 0.25, 0.25} has a
  // spread of 0.25 and so a shade of {0.5, 0.5}.
  if (spread > 0) hue_ = HueOf(color, brightest, spread);
  shade_ = {brightest > 0 ? spread / brightest : 0, brightest};
  ShowColor();
}

void ColorPicker::OnDragBegin(const Pointer& pointer) {
  // The area is chosen once for each drag. A finger that slides off it goes on picking there,
  // clamped to its edge.
  held_ = Area::kNone;
  if (!IsUsable()) return;
  if (square && PlacementOf(square->object()).Contains(pointer.position)) held_ = Area::kSquare;
  if (strip && strip->Contains(pointer.position)) held_ = Area::kStrip;
}

void ColorPicker::OnDrag(const Pointer& pointer) {
  if (held_ == Area::kNone) return;
  const Vec2 at = PlacementOf(held_ == Area::kSquare ? square->object() : strip->object()).Fraction(pointer.position);
  if (held_ == Area::kSquare) {
    shade_ = {Clamp01(at.x), Clamp01(at.y)};
  } else {
    hue_ = Clamp01(at.y);
    // On white or black, choosing a hue would seem to do nothing.
    if (shade_.x == 0 || shade_.y == 0) shade_ = {1, 1};
  }
  const Color before = color;
  color = FromHue(hue_, shade_).WithAlpha(color.a);
  // Shown even when the colour stays the same, since the markers may still move: along the bottom
  // of the square every saturation is black.
  ShowColor();
  if (color != before) onColorChanged.Invoke(color);
}

void ColorPicker::ShowColor() {
  if (square) square->color = FromHue(hue_, {1, 1});
  if (squareMarker) squareMarker->AnchorAt(shade_);
  if (stripMarker) stripMarker->AnchorAt({0.5F, hue_});
  if (preview) preview->color = color;
}

}  // namespace engine::ui
