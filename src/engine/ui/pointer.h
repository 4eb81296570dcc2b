#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {

/// A finger on the interface. Positions are pixels.
struct Pointer {
  int id = 0;
  Vec2 position;
  /// Since the frame before.
  Vec2 delta;
  Vec2 pressPosition;
  /// The topmost object under the finger now, or none.
  Ref<Object> over;
  /// At its release: the finger was taken away rather than lifted (the window lost the focus, a cover came, the
  /// system cancelled it). Handlers let go of what it held then, but do nothing that a lift or a tap does.
  bool cancelled = false;

  /// Whether it has travelled further sideways than up or down.
  bool IsSideways() const { return std::abs(position.x - pressPosition.x) > std::abs(position.y - pressPosition.y); }
};

/// Derive a component from this too, to hear of presses on its object's images or those below it. A press goes to the
/// nearest object with a running handler, from the one touched upward, and there to all of them.
/// On an object with a collider, it hears of the first finger's presses and releases in the world.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPress(const Pointer& /*pointer*/) {}
  /// Follows every press: the finger lifted, wherever it is, another object took it as a drag, or it was cancelled.
  virtual void OnRelease(const Pointer& /*pointer*/) {}
  /// After `OnRelease`, when the finger lifted over the object without having dragged anything.
  virtual void OnClick(const Pointer& /*pointer*/) {}
  /// A finger or the mouse came over the object or one below it, or left.
  virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
  virtual void OnPointerExit(const Pointer& /*pointer*/) {}
};

/// The same for drags, which begin once a finger has moved a little. The nearest handler that wants it gets it.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// False leaves this drag to a handler further up, such as the scroll view round a cell.
  virtual bool WantsDrag(const Pointer& /*pointer*/) const { return true; }
  /// True to begin with the press, without waiting for the finger to move.
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnDragBegin(const Pointer& /*pointer*/) {}
  /// In every frame in which the finger has moved, the first included.
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  virtual void OnDragEnd(const Pointer& /*pointer*/) {}
};

/// Ends the press of a finger that is down, without a click, and lets it touch nothing more until it lifts.
void IgnoreFinger(int id);

// --- Hit tests. They see controls, and graphics that block touches, as they stand at the moment of the call. ---

/// The objects on those layers under a pixel, topmost first.
std::vector<Ref<Object>> ObjectsAt(Vec2 pixel, LayerMask layers = {});
bool IsOverInterface(Vec2 pixel, LayerMask layers = {});
/// The same at `input::PointerPosition()`.
bool IsPointerOverInterface(LayerMask layers = {});

}  // namespace engine::ui
