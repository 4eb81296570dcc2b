#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Object;
}
class BodyPath;
class ItemController;

namespace grid {

/// One frame of locking on: picks a random limb in range when `target` is none, and drops one that has left the range.
/// True when the actor held a target and still does.
bool KeepTarget(const ItemController& actor, engine::Ref<BodyPath>& target, float range);
/// -1 when the target is left of the actor, else 1; 0 without a target.
float SideOf(const ItemController& actor, const engine::Ref<BodyPath>& target);
/// Mirrors something that is drawn facing +x toward the side -1 or 1.
void Face(engine::Object& object, float side);

}  // namespace grid
