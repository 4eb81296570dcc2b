/*
 * Holds what controls share: the test of whether the player may work them, and their plain look.
 */
#include "engine/ui/control.h"

#include "engine/scene/describe.h"
#include "engine/ui/tree.h"

namespace engine::ui {

void Control::Describe(Class<Control>& c) {
  c.Field("interactable", &Control::interactable).Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const { return interactable && IsRunning() && GroupEffectOn(&object()).interactable; }

Control::Look Control::CurrentLook() const {
  constexpr Color kGreyed{0.6F, 0.6F, 0.66F, 1};
  // Only the control's own switch greys it; a group that is switched off does not.
  return {interactable ? Color{} : kGreyed};
}

}  // namespace engine::ui
