/*
 * Turns particle impacts into bullet hits. A struck object without both a body and a limb gets
 * only the creature hit and an effect. A limb first goes through HitCovering, for whatever else it
 * is, and then takes the ordinary push and hit. The pushes of the two steps add up, so neither can
 * be changed alone.
 */
#include "weapons/particle_bullet.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "body/material.h"
#include "creatures/plovik/animal_body.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "weapons/bullet.h"

using namespace engine;

namespace weapons {

void ParticleBullet::Describe(Class<ParticleBullet>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("bulletForce", &ParticleBullet::bulletForce)
      .Field("bulletHit", &ParticleBullet::bulletHit)
      .Field("bulletHitPrefap", &ParticleBullet::bulletHitPrefap);
}

void ParticleBullet::OnParticleHit(const ParticleHit& hit) {
  const auto rigid = hit.struck->Get<RigidBody>();
  const auto limb = hit.struck->Get<body::Limb>();
  for (const ParticleImpact& impact : hit.impacts) {
    // Removes the pellet at its point of impact, so that it does not fly on and strike again.
    hit.emitter->KillNearest(impact.point);
    if (!rigid || !limb) {
      // The normal points out of the surface, so its negative stands for the way the pellet flew.
      Plovik::HitCreature(*hit.struck, impact.point, -impact.normal, bulletForce);
      Instantiate(bulletHit, impact.point, impact.normal.Angle());
      continue;
    }
    HitCovering(*hit.struck, impact);
    rigid->AddForceAt(-impact.normal * bulletForce, impact.point);
    limb->TakeHit(this, body::BulletHit{impact.point, -impact.normal});
  }
}

// With a force of 30, a material is pushed 30 outward here, which cancels the caller's 30 inward.
// A breakable is pushed 30 inward, which makes 60 in all. A limb that is both ends with 30 inward.
void ParticleBullet::HitCovering(Object& limb, const ParticleImpact& impact) {
  const Vec2 outward = impact.normal * bulletForce;
  if (const auto material = limb.Get<body::MaterialBase>()) {
    // The body needs no test, because the caller has already found one.
    limb.Get<RigidBody>()->AddForceAt(outward, impact.point);
    material->Shoot(-outward, impact.point, impact.normal);
    Instantiate(bulletHitPrefap, impact.point, impact.normal.Angle());
  }
  if (const auto breakable = limb.Get<body::Breakable>()) {
    Instantiate(bulletHit, impact.point, impact.normal.Angle());
    limb.Get<RigidBody>()->AddForceAt(-outward, impact.point);
    breakable->ShootToBody(impact.point, outward, -impact.normal);
  }
  // A blocker only adds an effect; the limb still takes its hit.
  if (limb.Get<BulletBlocker>()) Instantiate(bulletHit, impact.point, impact.normal.Angle());
}

}  // namespace weapons
