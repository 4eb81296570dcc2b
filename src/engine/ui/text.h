#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// Writing. It may hold line breaks and <color=#rrggbb>...</color> or <color=red>...</color>.
class Text : public Graphic {
 public:
  static void Describe(Class<Text>& c);
  Text() { blocksTouches = false; }

  std::string text;
  /// The font's size in reference units.
  float size = 40;
  /// An anchor's name, such as "left" or "top-left".
  Anchor align;
  /// Breaks lines at blanks to stay within the rectangle's width.
  bool wrap = false;
  /// Makes the writing smaller where it would overflow the rectangle.
  bool shrink = true;
  /// The width of a rim round the letters, in reference units.
  float outline = 0;
  Color outlineColor{0.137F, 0.157F, 0.22F};

  void SetText(const std::string& value) { text = value; }
  /// Without its markup.
  std::string PlainText() const;

  /// Where the writing lies in a rectangle of that size, centred on it, after wrapping and shrinking: its lines'
  /// widths, and their height less the blank above the first and below the last. Nothing when there is no text.
  Rect WritingRect(Vec2 frameSize) const;
  /// The whole layout in such a rectangle: the type's size after shrinking, and each stretch of one colour.
  TextLayout LaidOut(Vec2 frameSize) const;

  void Paint(Painter& painter, const Placement& placement, Color tint) const override;
  /// Its colour's opacity within the writing's rectangle.
  float OpacityAt(const Placement& placement, Vec2 pixel) const override;

 private:
  TextStyle Style(Color tint) const;
};

}  // namespace engine::ui
