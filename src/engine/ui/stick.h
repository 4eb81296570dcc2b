#pragma once

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// An on-screen joystick as large as its rectangle. On a desktop, keys work it too.
class Stick : public Control, public DragHandler {
 public:
  static void Describe(Class<Stick>& c);

  /// A centred child that follows the finger.
  Ref<Object> knob;
  input::DirectionKeys keys = input::DirectionKeys::kWasd;
  /// Shorter deflections read as zero.
  float deadZone = 0.1F;
  /// The axes along which it moves.
  bool horizontal = true;
  bool vertical = true;
  /// A finger or the keys took hold of it; let go of it, or it was hidden.
  Event<> onDown;
  Event<> onUp;

  /// At most 1 long; zero when let go.
  Vec2 Direction() const { return direction_; }
  bool IsHeld() const { return held_; }

  void PaintOver(Painter& painter, const Placement& placement, Color tint) const override;
  void OnFrame() override;
  void OnDisable() override;
  bool DragsAtOnce() const override { return true; }
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  void Deflect(Vec2 deflection, bool held);

  Vec2 direction_;
  bool held_ = false;
  std::optional<int> finger_;
};

}  // namespace engine::ui
