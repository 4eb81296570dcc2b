/*
 * Decides once, as a drag begins, whether this view or its parent scrolls, and sends the rest of
 * that drag the same way.
 */
#include "shell/widgets/scroll_rect_nested.h"

#include "engine/scene/describe.h"

using namespace engine;

void ScrollRectNested::Describe(Class<ScrollRectNested>& c) {
  c.Base<ScrollView>().Field("parentScrollRect", &ScrollRectNested::parentScrollRect);
}

void ScrollRectNested::OnDragBegin(const ui::Pointer& pointer) {
  const bool alongOwnAxis = pointer.IsSideways() ? horizontal : vertical;
  // A list that scrolls only vertically passes a sideways drag on; without a parent it keeps the
  // drag.
  heir_ = alongOwnAxis ? nullptr : parentScrollRect;
  heir_ ? heir_->OnDragBegin(pointer) : ScrollView::OnDragBegin(pointer);
}

void ScrollRectNested::OnDrag(const ui::Pointer& pointer) {
  heir_ ? heir_->OnDrag(pointer) : ScrollView::OnDrag(pointer);
}

void ScrollRectNested::OnDragEnd(const ui::Pointer& pointer) {
  heir_ ? heir_->OnDragEnd(pointer) : ScrollView::OnDragEnd(pointer);
}

void SetParentScrollRect::OnStart() {
  const auto own = Get<ui::ScrollView>();
  for (const auto& nested : GetAllInTree<ScrollRectNested>(Search::kAll)) {
    // The object's own view is left out, or it would hand drags to itself without end.
    if (&nested->object() != &object()) nested->parentScrollRect = own;
  }
}
