#include "machines/world_control.h"

#include "controls/item_bar.h"
#include "engine/scene/describe.h"

namespace machines {

void WorldControl::Describe(engine::Class<WorldControl>& c) {
  c.Field("onPress", &WorldControl::onPress).Field("onRelease", &WorldControl::onRelease);
}

void WorldControl::OnPress(const engine::ui::Pointer& /*pointer*/) {
  const auto bar = controls::ItemBar::Current();
  pressed_ = !bar || !bar->EraseObject;
  if (pressed_) onPress.Invoke();
}

void WorldControl::OnRelease(const engine::ui::Pointer& /*pointer*/) {
  if (std::exchange(pressed_, false)) onRelease.Invoke();
}

}  // namespace machines
