#pragma once

#include "engine/scene/component.h"

namespace weapons {

/// Makes the particles of the emitter on its object push and burn limbs, and light what fire lights.
class FlameThrowerPartical : public engine::Component {
 public:
  void OnParticleHit(const engine::ParticleHit& hit) override;
};

}  // namespace weapons

namespace Plovik {
class FlameThrowerPartical : public weapons::FlameThrowerPartical {};
}  // namespace Plovik

namespace Kelmar {
class FlameThrowerPartical : public weapons::FlameThrowerPartical {};
}  // namespace Kelmar
