/*
 * Keeps the water's collider in one shared reference, tested before each use because there may be
 * none.
 */
#include "core/water.h"

#include "engine/physics/collider.h"

namespace core {
namespace {
engine::Ref<engine::Collider> water;
}

void SetWater(engine::Collider* volume) { water = volume; }

bool IsInsideWater(engine::Vec2 point) { return water && water->IsRunning() && water->Contains(point); }

}  // namespace core
