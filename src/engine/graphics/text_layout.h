#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/text.h"

namespace engine {

/// A stretch of one line in one font and colour.
struct TextRun {
  std::string text;
  /// The left end of its baseline.
  Vec2 origin;
  Color color;
};

struct TextLayout {
  std::vector<TextRun> runs;
  /// The style's, or less after shrinking.
  float size = 0;
  /// What the lines take: their widths, and their height less the blank above the first and below the last, which
  /// shrinking lets stick out of the rectangle.
  Rect bounds;
};

TextLayout LayOutText(std::string_view text, const Rect& rect, const TextStyle& style);

}  // namespace engine
