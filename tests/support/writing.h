#pragma once

#include <string>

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
