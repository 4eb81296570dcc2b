/*
 * Fires a beam as one routine: it harms everything on the line at once, then shows the line for a
 * moment. Shoot adds ActiveShooting before that routine, which the other ways of firing leave out.
 * Burn deals with one hit at a time and tries the target as a limb, a breakable and a creature in
 * turn.
 */
#include "weapons/laser_gun.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "creatures/plovik/animal_body.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {
namespace {
constexpr float kBeamSeconds = 0.05F;
/// How long a beam is drawn that meets nothing.
constexpr float kOpenBeamLength = 100;
}  // namespace

template <class SetWeapon>
void LaserGun<SetWeapon>::Describe(Class<LaserGun>& c) {
  c.template Base<SetWeapon>()
      .Field("lineRenderer", &LaserGun::lineRenderer)
      .Field("laserHit", &LaserGun::laserHit)
      .Field("shotMuzlle", &LaserGun::shotMuzlle);
}

template <class SetWeapon>
void LaserGun<SetWeapon>::Shoot() {
  this->ActiveShooting();
  this->Run(Shot());
}

template <class SetWeapon>
Routine LaserGun<SetWeapon>::Shot() {
  const Vec2 origin = this->shootPoint->Position();
  const Vec2 direction = this->shootPoint->Facing();
  Vec2 end = origin + direction * kOpenBeamLength;
  // The ray leaves out the gun's own object, which the muzzle may touch.
  for (const RayHit& hit : RaycastAll(origin, direction, kAnyDistance, QueryFilter::Solid().Ignoring(this->object()))) {
    // Each hit moves the end, so the line is drawn to the last hit in the list, not the first.
    end = hit.point;
    Burn(hit, direction);
  }
  if (shotMuzlle) shotMuzlle->Play();
  this->PlayShootSound();
  // The points are set before the line is enabled, so the previous beam never shows.
  lineRenderer->points = {origin, end};
  lineRenderer->SetEnabled(true);
  co_await Seconds(kBeamSeconds);
  lineRenderer->SetEnabled(false);
}

// The cases do not exclude each other: a limb that is also breakable takes both hits and shows the
// effect twice.
template <class SetWeapon>
void LaserGun<SetWeapon>::Burn(const RayHit& hit, Vec2 direction) {
  const Object& target = hit.collider->object();
  Instantiate(laserHit, hit.point);
  if (const auto limb = target.Get<body::Limb>()) limb->TakeHit(this, body::LaserHit{hit.point, hit.normal});
  if (const auto breakable = target.Get<body::Breakable>()) {
    Instantiate(laserHit, hit.point);
    // The cast drops the fraction, so a force of 2.9 arrives as 2.
    breakable->AttackToBody(hit.point, direction, static_cast<int>(this->bulletForce));
  }
  Plovik::HitCreature(target, hit.point, hit.normal, 0);
}

// The template bodies live here, so a further set needs its own line to link.
template class LaserGun<Plovik::RangedWeapon>;
template class LaserGun<Kelmar::RangedWeapon>;

}  // namespace weapons
