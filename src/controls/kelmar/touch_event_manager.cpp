/*
 * Checks the layers of interface elements under the pointer, and turns two close releases into
 * OnDoubleClick.
 */
#include "controls/kelmar/touch_event_manager.h"

#include "core/layers.h"

namespace Kelmar {
namespace {

bool IsPointerOverLayer(int layer) {
  return std::ranges::any_of(TouchEventManager::GetEventSystemRaycastResults(),
                             [layer](const auto& element) { return element->Layer() == layer; });
}

}  // namespace

bool TouchEventManager::IsPointerOverPlayer() { return IsPointerOverLayer(layers::kLimb); }

bool TouchEventManager::IsPointerOverItemObject() { return IsPointerOverLayer(layers::kItem); }

void TouchEventManager::AfterFirstPointUp(engine::Vec2 pos) {
  if (IsTouchOnUI() || liftCancelled) return;
  // With the default threshold, releases at 10.0 and 10.2 seconds fire the event, and at 10.0 and
  // 10.4 they do not. The time is kept after a double click, so a third quick release fires again.
  const double previous = std::exchange(lastClickTime, engine::Now());
  if (lastClickTime - previous < doubleClickThreshold) OnDoubleClick.Invoke(pos);
}

}  // namespace Kelmar
