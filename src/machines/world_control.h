#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace machines {

/// Makes the colliders of its object a button. It leaves the eraser's taps alone.
class WorldControl : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Class<WorldControl>& c);
  void OnPress(const engine::ui::Pointer& pointer) override;
  void OnRelease(const engine::ui::Pointer& pointer) override;

  engine::Event<> onPress;
  /// The finger lifted. Machines act on it (a buggy drives off, a trampoline folds), so a cancelled press raises none.
  engine::Event<> onRelease;

 private:
  bool pressed_ = false;
};

/// Whether a machine's push button is at that world point: a control that, being scenery, serves no other purpose.
bool IsPushButtonAt(engine::Vec2 point);

}  // namespace machines
