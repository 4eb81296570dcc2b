#include "support/writing.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr float kSlack = 0.5F;

}  // namespace

Rect OnScreen(const Object& object, const Rect& local) {
  const Pose pose = ui::PlacementOf(object).pose;
  return Rect::Spanning(pose.ToOuter(local.min), pose.ToOuter(local.max))
      .Including(pose.ToOuter({local.min.x, local.max.y}))
      .Including(pose.ToOuter({local.max.x, local.min.y}));
}

Rect WritingOnScreen(const ui::Text& text) {
  return OnScreen(text.object(), text.WritingRect(ui::PlacementOf(text.object()).size));
}

Rect Inset(const Object& object, float border) {
  return OnScreen(object, Rect::Around({}, ui::PlacementOf(object).size - Vec2(2 * border, 2 * border)));
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string Show(const Rect& rect) {
  return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}
