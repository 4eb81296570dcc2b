#pragma once

#include "engine/ui/scroll_view.h"

/// A scroll view that hands drags across its axis to the view round it.
class ScrollRectNested : public engine::ui::ScrollView {
 public:
  static void Describe(engine::Class<ScrollRectNested>& c);

  void OnDragBegin(const engine::ui::Pointer& pointer) override;
  void OnDrag(const engine::ui::Pointer& pointer) override;
  void OnDragEnd(const engine::ui::Pointer& pointer) override;

  engine::Ref<engine::ui::ScrollView> parentScrollRect;

 private:
  /// Who has the present drag, when that is not this view.
  engine::Ref<engine::ui::ScrollView> heir_;
};

/// Makes its object's scroll view the parent of the nested ones below it.
class SetParentScrollRect : public engine::Component {
 public:
  void OnStart() override;
};
