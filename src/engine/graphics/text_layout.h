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
};

TextLayout LayOutText(std::string_view text, const Rect& rect, const TextStyle& style);

}  // namespace engine
