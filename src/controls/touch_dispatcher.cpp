/*
 * Polls the touch list once a frame and turns it into events: the first entry drives the first
 * point, the second entry the second. A press is timed from its start, and whether its lift also
 * counts as a click depends on that timer. The flag of a held finger changes only after the
 * listeners have heard of the press or lift, so during the event it still has its old value.
 */
#include "controls/touch_dispatcher.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/pointer.h"

using namespace engine;

namespace controls {

void TouchDispatcher::Describe(Class<TouchDispatcher>& c) {
  c.Field("minSelectRadius", &TouchDispatcher::minSelectRadius)
      .Field("maxSelectRadius", &TouchDispatcher::maxSelectRadius)
      .Field("singleClickThreshold", &TouchDispatcher::singleClickThreshold);
}

Vec2 TouchDispatcher::GetWorldPos(Vec2 pos) { return ScreenToWorld(pos); }

bool TouchDispatcher::IsPointerOverUIElement() { return ui::IsPointerOverInterface(); }

std::vector<Ref<Object>> TouchDispatcher::GetEventSystemRaycastResults() {
  return ui::ObjectsAt(input::PointerPosition());
}

Pick TouchDispatcher::GetColliderOnPoint(Vec2 pos, LayerMask targetLayerMask) const {
  return BodyNear(GetWorldPos(pos), FingerReach(minSelectRadius, maxSelectRadius), targetLayerMask);
}

void TouchDispatcher::OnFrame() {
  // Runs before the touches are read, so a press that passes the threshold in the very frame of
  // its lift is cancelled and makes no click.
  TimeClick();
  const std::vector<input::Touch>& touches = input::Touches();
  const bool twoFingers = touches.size() >= 2;

  if (touches.empty()) {
    firstPointPosition = {};
    firstPointIsTouchDown = false;
  } else {
    firstPointPosition = touches[0].position;
    if (touches[0].Began()) PressFirst();
    if (touches[0].Lifted()) {
      // A touch that the system took away lets go of things, but was no tap nor any other lift.
      liftCancelled = touches[0].phase == input::TouchPhase::kCancelled;
      if (liftCancelled) singleClickProcessing = false;
      // When two touches are listed, the second reports its own lift below, so the first must not
      // announce it as well.
      LiftFirst(!twoFingers);
      liftCancelled = false;
    }
  }

  if (!twoFingers) {
    secondPointPosition = {};
    secondPointIsTouchDown = false;
    return;
  }
  secondPointPosition = touches[1].position;
  if (touches[1].Began()) {
    SecondPointDown.Invoke(secondPointPosition);
    secondPointIsTouchDown = secondHolding = true;
  } else if (touches[1].Lifted()) {
    liftCancelled = touches[1].phase == input::TouchPhase::kCancelled;
    SecondPointUp.Invoke(secondPointPosition);
    secondPointIsTouchDown = liftCancelled = false;
  }
}

void TouchDispatcher::TimeClick() {
  if (!singleClickProcessing) return;
  singleClickDelta += FrameTime();
  if (singleClickDelta <= singleClickThreshold) return;
  // Clearing this makes the cancel fire once for a press, and the later lift finds no click to
  // raise.
  singleClickProcessing = false;
  SingleCancel.Invoke();
}

void TouchDispatcher::PressFirst() {
  // Taken before the event goes out, because a listener may hide the very element that was
  // pressed.
  lastClickOnUI = IsPointerOverUIElement();
  singleClickDelta = 0;
  singleClickProcessing = true;
  FirstPointDown.Invoke(firstPointPosition);
  firstPointIsTouchDown = true;
}

void TouchDispatcher::LiftFirst(bool alone) {
  const Vec2 pos = firstPointPosition;
  if (secondHolding && alone) {
    SecondPointUp.Invoke(pos);
    secondPointIsTouchDown = false;
  }
  // The exchange ends the timing even when clicks are not tracked; otherwise `TimeClick` would go
  // on counting and raise a cancel after the finger had left.
  if (std::exchange(singleClickProcessing, false) && singleClickTracking) FirstPointSingleClick.Invoke(pos);
  FirstPointUp.Invoke(pos);
  firstPointIsTouchDown = false;
  AfterFirstPointUp(pos);
}

}  // namespace controls
