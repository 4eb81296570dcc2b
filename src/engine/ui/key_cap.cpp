#include "engine/ui/key_cap.h"

#include "engine/graphics/painter.h"

namespace engine::ui {
namespace {

constexpr float kCapHeight = 44;
constexpr float kCapPadding = 11;
constexpr float kCapLip = 6;
constexpr float kCapFontSize = 26;

}  // namespace

void PaintKeyCap(Painter& painter, const Placement& placement, Color tint, std::string_view label) {
  TextStyle style;
  style.size = kCapFontSize;
  style.color = style.outlineColor * tint;
  const Vec2 size{std::max(kCapHeight, MeasureText(label, style).x + 2 * kCapPadding), kCapHeight};
  const Vec2 corner{placement.size.x / 2 + kCapLip - size.x, -placement.size.y / 2 - kCapLip};
  painter.DrawSliced(Sprite::Named("ui/key_cap"), {corner, corner + size}, tint, kSvgUnitsPerUnit);
  painter.DrawText(label, {corner + kUp * kCapLip, corner + size}, style);
}

}  // namespace engine::ui
