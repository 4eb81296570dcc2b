#pragma once

#include "engine/scene/event.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class ItemController;

/// A bay in the floor, the ceiling or a wall. Its weapon slides out when play begins, and back when it is spent.
class SlideInsideBase : public engine::Component {
 public:
  static void Describe(engine::Class<SlideInsideBase>& c);

  void OnWake() override;
  /// Until it first slides out, the weapon is only a faint preview of where it will stand.
  void OnStart() override;
  void OnDisable() override;

  /// Slides the weapon out, the first time only.
  void Show();
  /// Slides it back, then removes the placed item.
  void Hide();

  /// Where the weapon stands inside and outside.
  engine::Ref<engine::Object> hideTransform;
  engine::Ref<engine::Object> showTransform;
  /// Of the slide-out up to the door's closing; two of these seconds are waits.
  float duration = 3;
  engine::Event<> OnBeginSlide;
  engine::Event<> OnEndSlide;
  engine::Ref<engine::Animator> doorAnim;
  engine::Ref<engine::Object> hole;
  engine::Ref<engine::SpriteRenderer> rangeCircle;
  /// Whether the range circle fades as the weapon comes out.
  bool ShowRangeCircle = true;

 private:
  engine::Routine SlideOut();
  engine::Routine SlideBack();
  engine::Routine Slide(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to);
  void SetWeaponAlpha(float alpha) const;
  void OpenDoor();
  engine::Routine CloseDoor();

  engine::Ref<ItemController> weapon_;
  /// Outlives `weapon_` when a fade removes the actor.
  engine::Ref<engine::Object> wpTransforme;
  engine::RoutineHandle slide_;
  bool hasStart = false;
  bool isOut_ = false;
  bool isLeaving_ = false;
};
