#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/frame.h"

// Walking the canvases. Nothing about an object's place is stored: it is worked out from the tree whenever a picture is
// drawn or a point is tested, so it is never stale and costs nothing in between.
namespace engine::ui {

class Canvas;
class Control;
class Graphic;
class Group;
class Layout;

/// An object and its enabled interface components.
struct Node {
  explicit Node(const Object& target);

  const Object* object;
  const Frame* frame = nullptr;
  const Layout* layout = nullptr;
  const Canvas* canvas = nullptr;
  const Group* group = nullptr;
  const Control* control = nullptr;
  bool clips = false;

  void ForEachGraphic(const std::function<void(const Graphic&)>& visit) const;
  /// The active children in order, but for those that are canvases and so have their own turn.
  void ForEachChild(const Placement& placement, const std::function<void(const Node&, const Placement&)>& visit) const;
};

/// How a node and all below it are drawn: at its placement, swelled by its control, in the tint from above times its
/// group's opacity and its control's look. None when nothing of it shows. Drawing and the tools that tell what is drawn
/// both start each node here, so that they agree.
struct Drawing {
  Placement placement;
  Color tint;
};
std::optional<Drawing> DrawingOf(const Node& node, Placement placement, Color tint);

/// Where its frame puts it before its object's pose applies, measured from the centre of a parent of that size.
Rect AnchoredRect(const Node& node, Vec2 parentSize);

/// What two rectangles share; its minimum lies beyond its maximum when they are apart.
Rect Intersection(const Rect& a, const Rect& b);

/// The running canvases, from back to front.
std::vector<const Canvas*> CanvasesInOrder();
/// Of those, the first whose writing is drawn: the frontmost that shades the screen, or the first of all.
size_t FirstWrittenCanvas(const std::vector<const Canvas*>& canvases);

/// The groups on and above an object, taken together.
struct GroupEffect {
  float alpha = 1;
  bool blocksTouches = true;
  bool interactable = true;
};
GroupEffect GroupEffectOn(const Object* object);

/// The topmost object that takes touches at a pixel, or none.
Object* TopObjectAt(Vec2 pixel);

/// The components of an object that are running and derive from `Handler`.
template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(const Object& object) {
  std::vector<Ref<Handler>> handlers;
  for (const auto& component : object.Components()) {
    if (!component->IsRunning() || component->IsDoomed()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.emplace_back(handler);
  }
  return handlers;
}

/// The object that a press on `touched` goes to, or none.
Object* PressTarget(Object* touched);
/// A pixel at which a finger would press `target` as things stand, or none.
std::optional<Vec2> PixelThatPresses(const Object& target);

}  // namespace engine::ui
