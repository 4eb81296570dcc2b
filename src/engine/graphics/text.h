#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

// Texts are UTF-8. A line feed starts a new line, and <color=#rrggbb>, <color=#rrggbbaa> or <color=red> colours what
// follows up to </color>. <b> and <i> are accepted and change nothing; any other tag is shown as it stands.
// Nothing here needs a display.
namespace engine {

enum class TextAlign { kLeft, kCenter, kRight };
inline std::vector<std::string_view> EnumNames(TextAlign) { return {"left", "center", "right"}; }

enum class VerticalAlign { kTop, kMiddle, kBottom };
inline std::vector<std::string_view> EnumNames(VerticalAlign) { return {"top", "middle", "bottom"}; }

/// How a text looks. Lengths are in the units of the space it is drawn in.
struct TextStyle {
  /// The height of the type; a line takes 1.25 times as much.
  float size = 32;
  /// Its alpha also fades coloured stretches and the outline.
  Color color;
  TextAlign align = TextAlign::kCenter;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  /// Breaks lines at blanks to fit the width, and inside a word that is too long by itself.
  bool wrap = false;
  /// Makes the type smaller where it would not fit its rectangle.
  bool shrinkToFit = false;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor{0.137F, 0.157F, 0.22F, 1};
};

/// The width and height that a text takes; `width` matters only when the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);
/// The text as it is read, without its markup.
std::string PlainText(std::string_view text);

}  // namespace engine
