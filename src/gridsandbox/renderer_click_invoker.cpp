/*
 * Times a press that began on the item and, once it outlasts the threshold, starts the move at the
 * finger's present place.
 */
#include "gridsandbox/renderer_click_invoker.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/pointer.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/main_action_controller.h"

using namespace engine;

void RendererClickInvoker::Describe(Class<RendererClickInvoker>& c) {
  c.Field("trackingObject", &RendererClickInvoker::trackingObject)
      .Field("selectThreshold", &RendererClickInvoker::selectThreshold);
}

void RendererClickInvoker::OnFrame() {
  const Vec2 pixel = input::PointerPosition();
  if (input::PointerPressed()) {
    // Tested only on the frame of the press: sliding onto the item later starts nothing, and
    // sliding off it does not stop the count.
    isHolding = trackingObject->Covers(ScreenToWorld(pixel)) && !ui::IsOverInterface(pixel);
    deltaHold = 0;
  } else if (input::PointerReleased() || !input::PointerHeld()) {
    isHolding = false;
  }
  if (!isHolding) return;
  deltaHold += FrameTime();
  if (deltaHold <= selectThreshold) return;
  // Cleared before the rope check, so one press gets a single try, even when that try is refused.
  isHolding = false;
  if (MainActionController::Instance()->GetCurrentAction() == ACTION::Rope)
    return;  // The finger is tying a rope to it.
  trackingObject->TrackingObject(ScreenToWorld(pixel));
}
