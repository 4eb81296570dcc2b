#include "machines/world_control.h"

#include "controls/item_bar.h"
#include "core/layers.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"

namespace machines {

void WorldControl::Describe(engine::Class<WorldControl>& c) {
  c.Field("onPress", &WorldControl::onPress).Field("onRelease", &WorldControl::onRelease);
}

void WorldControl::OnPress(const engine::ui::Pointer& /*pointer*/) {
  const auto bar = controls::ItemBar::Current();
  pressed_ = !bar || !bar->EraseObject;
  if (!pressed_) return;
  // A push button need not lie on a body, so the tap would also put down the picked item.
  if (object().Layer() == layers::kScenery) controls::ClearSelectedItem();
  onPress.Invoke();
}

void WorldControl::OnRelease(const engine::ui::Pointer& pointer) {
  if (std::exchange(pressed_, false) && !pointer.cancelled) onRelease.Invoke();
}

bool IsPushButtonAt(engine::Vec2 point) {
  return std::ranges::any_of(engine::OverlapPointAll(point, engine::LayerMask::Of({layers::kScenery})),
                             [](const engine::Collider* each) { return each->Get<WorldControl>() != nullptr; });
}

}  // namespace machines
