#pragma once

#include "body/take_damage_behavior.h"
#include "engine/scene/template.h"

namespace engine {
struct ParticleImpact;
}

namespace weapons {

/// A shotgun's pellets: the particles of the emitter on its object. Each dies where it lands, and only limbs feel it.
class ParticleBullet : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<ParticleBullet>& c);

  body::DamageBranch Branch() const override { return body::DamageBranch::kBullet; }
  void OnParticleHit(const engine::ParticleHit& hit) override;

  float bulletForce = 0;
  engine::Template bulletHit;
  /// The hit effect on a limb that is a material too.
  engine::Template bulletHitPrefap;

 private:
  /// For a limb that is also a material, a breakable or a blocker.
  void HitCovering(engine::Object& limb, const engine::ParticleImpact& impact);
};

}  // namespace weapons

namespace Plovik {
class ParticleBullet : public weapons::ParticleBullet {};
}  // namespace Plovik

namespace Kelmar {
class ParticleBullet : public weapons::ParticleBullet {};
}  // namespace Kelmar
