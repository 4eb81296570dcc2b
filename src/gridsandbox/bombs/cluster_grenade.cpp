/*
 * Ends a grenade by throwing out its bomblets before the base class finishes it off, and lets a
 * bomblet go through several blasts before it disappears. LightingBall reuses the scattering.
 */
#include "gridsandbox/bombs/cluster_grenade.h"

#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

void ClusterGrenade::Describe(Class<ClusterGrenade>& c) {
  c.Base<Explosive>()
      .Field("ClusterGrenadeChills", &ClusterGrenade::ClusterGrenadeChills)
      .Field("Foce", &ClusterGrenade::Foce);
}

void ClusterGrenade::DestroyOject() {
  Scatter();
  Explosive::DestroyOject();
}

void ClusterGrenade::Scatter() const {
  for (const Template& bomblet : ClusterGrenadeChills) Throw(*Instantiate(bomblet, Position())->Get<RigidBody>());
}

void ClusterGrenade::Throw(RigidBody& bomblet) const { bomblet.AddForce(RandomInCircle() * Foce); }

void ClusterGrenadeChill::DoExplosive() {
  for (const Hit& hit : CastFan()) PostHit(hit, kFanDamage, kFanCoin);
  PostEnd();
}

void ClusterGrenadeChill::DestroyOject() {
  constexpr int kImpacts = 4;
  SpawnEffect(explosionEffect);
  PlayBlastSound();
  // Contacts one to three leave just the effect and the sound; the fourth also destroys the
  // object.
  if (++impactTotal == kImpacts) object().Destroy();
}
