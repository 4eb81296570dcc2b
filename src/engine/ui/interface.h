#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Painter;
class Registry;
}  // namespace engine

// The interface as a whole, for the runtime and the tools.
namespace engine::ui {

class Text;

void RegisterClasses(Registry& registry);

/// The objects of the `modal` canvases that are up, which cover the game.
std::vector<Ref<Object>> ModalCanvases();
/// Hands this frame's touches, wheel and keys to the controls, and new touches beside them to the world's colliders.
void DispatchInput();
/// Draws every canvas, in pixels, over what is there.
void Draw(Painter& painter);

/// An object that takes presses, and a pixel at which a finger reaches it, or would after scrolling.
struct Pressable {
  Ref<Object> object;
  Vec2 pixel;
};
/// Everything that can be pressed now, scrolled-out cells included.
std::vector<Pressable> Pressables();
/// Scrolls the object into view and gives a pixel at which a finger reaches it; none when it is hidden or covered.
std::optional<Vec2> Reveal(Object& target);
/// The texts that can be seen, without markup, in drawing order: those with some of their letters on the screen.
std::vector<std::string> VisibleTexts();

/// A text that can be seen, the upright pixels that its letters fill on the screen (less what scroll views and rows
/// clip away), and whether something drawn over it, other than a part of its own control, hides some of them.
struct Writing {
  std::string text;
  Rect rect;
  bool covered = false;
  Ref<Text> source;
};
/// The texts of `VisibleTexts`, in the same order, with where their letters lie.
std::vector<Writing> VisibleWriting();

}  // namespace engine::ui
