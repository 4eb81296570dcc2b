#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Frame;

/// A window on a larger `content`, moved by dragging, flinging and the wheel. It clips what lies below it, and a drag
/// cancels the press of a button inside. A subclass can override the drag callbacks to pass some on to another view.
class ScrollView : public Control, public DragHandler {
 public:
  static void Describe(Class<ScrollView>& c);

  /// A child, usually with a layout that has `fit`. The view moves its local position.
  Ref<Frame> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  /// Draws a thin bar along the edge while there is more to see.
  bool showBar = true;
  /// Units a second; set it to zero to stop a fling.
  Vec2 velocity;
  /// With `NormalizedPosition`, whenever the content moves.
  Event<Vec2> onValueChanged;

  /// From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// Scrolls at once, as little as brings that object below the content into view.
  void ScrollTo(Object* target);
  /// Moves the content by that many reference units, as far as it goes.
  void ScrollBy(Vec2 offset);
  /// False when there is nothing to scroll.
  bool TurnWheel(float notches);

  Look CurrentLook() const override { return {}; }
  void PaintOver(Painter& painter, const Placement& placement, Color tint) const override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  /// The local positions that the content may have.
  Rect Range() const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  void MoveContent(Vec2 position);

  bool dragging_ = false;
  Vec2 draggedThisFrame_;
};

}  // namespace engine::ui
