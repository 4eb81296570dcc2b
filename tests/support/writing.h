#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

/// Where writing and frames lie on the screen, in pixels, for tests of layout.

/// A rectangle in an object's own reference units, measured from its centre, as the pixels it covers.
engine::Rect OnScreen(const engine::Object& object, const engine::Rect& local);
/// The pixels that a text's letters take, after wrapping and shrinking.
engine::Rect WritingOnScreen(const engine::ui::Text& text);
/// The object's frame less a border of that many reference units on every side.
engine::Rect Inset(const engine::Object& object, float border);
/// Within half a pixel, for rounding: type may overrun its measure by a hundredth of its size.
bool Inside(const engine::Rect& inner, const engine::Rect& outer);
std::string Show(const engine::Rect& rect);

/// Whether the interface counts the text as covered: something drawn over it, no part of its own control, hides some of
/// its letters. A covered text is not measured.
bool IsCovered(const engine::ui::Text& text);

/// Fails the test for each shown button whose key cap lies over the letters of a button's label, outlines included;
/// `screen` names what is shown. Gives the names of the buttons that show a key cap.
std::vector<std::string> ExpectKeyCapsClear(const std::string& screen);

/// A shown text that stands out too little from what lies behind it.
struct FaintText {
  std::string text;
  /// Of its letters to what lies behind the faintest tenth of them: 1 to 21.
  float contrast = 1;
  engine::Rect writing;
};
/// The ratio of the lighter colour's luminance to the darker's, each plus a twentieth: 1 for the same, 21 for black and
/// white.
float Contrast(engine::Color a, engine::Color b);
/// The texts now shown and uncovered whose contrast is below `least`, each where its letters are on the screen. An
/// outlined text is read against its outline; any other against the picture drawn without texts. Ink and background
/// alike are seen through whatever lies over the text too faintly to cover it.
std::vector<FaintText> FaintTexts(float least);

/// The least contrast of text that a player must read.
inline constexpr float kReadableContrast = 4.5F;
/// Fails the test for each text now shown that is covered or stands out less than that, but for those `excused`, and
/// for each key cap over a label; `screen` names what is shown.
void ExpectReadable(const std::string& screen, const std::vector<std::string>& excused = {});
