#pragma once

#include "engine/math.h"

class TakeDamageBehavior;
namespace engine {
struct RayHit;
}

namespace machines {

/// Takes off the limb that a beam met, with blood toward `spray`, and slices a breakable weaker than `strength` along
/// `beam`.
void LaserCut(const TakeDamageBehavior& laser, const engine::RayHit& hit, engine::Vec2 beam, engine::Vec2 spray,
              int strength);

}  // namespace machines
