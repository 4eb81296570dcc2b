/*
 * Draws a key's picture and label over a control's corner, in a rectangle measured with the same
 * text style that the label is drawn in.
 */
#include "engine/ui/key_cap.h"

#include "engine/graphics/painter.h"

namespace engine::ui {
namespace {

constexpr float kCapHeight = 44;
constexpr float kCapPadding = 11;
constexpr float kCapLip = 6;
constexpr float kCapFontSize = 26;

TextStyle CapStyle(Color tint) {
  TextStyle style;
  style.size = kCapFontSize;
  style.color = style.outlineColor * tint;
  return style;
}

}  // namespace

void PaintKeyCap(Painter& painter, const Placement& placement, Color tint, std::string_view label) {
  const Rect cap = KeyCapRect(placement.size, label);
  painter.DrawSliced(Sprite::Named("ui/key_cap"), cap, tint, kSvgUnitsPerUnit);
  painter.DrawText(label, {cap.min + kUp * kCapLip, cap.max}, CapStyle(tint));
}

Rect KeyCapRect(Vec2 controlSize, std::string_view label) {
  const Vec2 size{std::max(kCapHeight, MeasureText(label, CapStyle({})).x + 2 * kCapPadding), kCapHeight};
  // The cap sticks out by the lip: on a 100 by 100 control, one 44 wide spans (12, -56) to (56,
  // -12).
  const Vec2 corner{controlSize.x / 2 + kCapLip - size.x, -controlSize.y / 2 - kCapLip};
  return {corner, corner + size};
}

}  // namespace engine::ui
