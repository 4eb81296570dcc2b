#pragma once

#include "engine/scene/component.h"

namespace machines {

/// Makes the particles of the emitter on its object dissolve the limbs that they strike.
class AxitParticle : public engine::Component {
 public:
  void OnParticleHit(const engine::ParticleHit& hit) override;
};

}  // namespace machines

namespace Plovik {
class AxitParticle : public machines::AxitParticle {};
}  // namespace Plovik

namespace Kelmar {
class AxitParticle : public machines::AxitParticle {};
}  // namespace Kelmar
