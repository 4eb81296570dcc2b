#pragma once

#include "engine/scene/component.h"

namespace machines {

/// Makes the particles of the emitter on its object push and freeze the limbs that they strike.
class IceParticle : public engine::Component {
 public:
  void OnParticleHit(const engine::ParticleHit& hit) override;
};

}  // namespace machines

namespace Plovik {
class IceParticle : public machines::IceParticle {};
}  // namespace Plovik

namespace Kelmar {
class IceParticle : public machines::IceParticle {};
}  // namespace Kelmar
