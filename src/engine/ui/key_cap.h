#pragma once

#include <string_view>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// Shows a desktop key on the bottom right corner of a control.
void PaintKeyCap(Painter& painter, const Placement& placement, Color tint, std::string_view label);
/// Where that key cap lies on a control of that size, in reference units from the control's centre.
Rect KeyCapRect(Vec2 controlSize, std::string_view label);

}  // namespace engine::ui
