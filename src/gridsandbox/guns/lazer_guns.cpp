/*
 * Gives the mounted gun two kinds of shot. One traces a ray at once, hurts the limbs along it and
 * calls itself again from a hard surface for the reflection; the other launches a projectile and
 * leaves the damage to that.
 */
#include "gridsandbox/guns/lazer_guns.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/guns/lazer_beam.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

namespace {
constexpr float kRayPush = 5000;
constexpr float kBeamSeconds = 0.25F;
}  // namespace

void LazerGun::Describe(Class<LazerGun>& c) {
  c.Base<RangedWallController>()
      .Field("shotSound", &LazerGun::shotSound)
      .Field("shotPoint", &LazerGun::shotPoint)
      .Field("m_lazerBeam", &LazerGun::m_lazerBeam);
}

void LazerGun::Active() {
  RangedWallController::Active();
  grid::PlayEffectSound(shotSound);
  hitCount = 0;
  DoLazer(shotPoint->Position(), shotPoint->Right(), nullptr);
}

void LazerGun::DoLazer(Vec2 start, Vec2 direction, const Object* ignored) {
  bool drawn = false;
  for (const RayHit& hit : RaycastAll(start, direction)) {
    if (!hit.collider) continue;
    const Object& struck = hit.collider->object();
    if (const auto limb = struck.Get<BodyPath>()) {
      limb->currentState->AttackToBody(hit.point, hit.normal, GetRandomDamageInRange(), level);
      // The normal faces out of the limb, so the minus sign pushes into it.
      grid::PushAt(*limb, hit.normal * -kRayPush, hit.point);
    }
    // The loop goes on after the beam is drawn, since limbs behind the surface are hurt too.
    // Skipping `ignored` keeps a reflection from ending on the surface where it starts.
    if (drawn || struck.Layer() != layers::kHardSurface || &struck == ignored) continue;
    drawn = true;
    const auto beam = Instantiate(m_lazerBeam, start);
    beam->Get<lazerBeam>()->SetupBeam(start, hit.point);
    beam->Destroy(kBeamSeconds);
    // The count reaches 1, 2 and 3 at successive surfaces, and 3 stops the recursion, so a shot
    // has at most three stretches. `Active` must zero it first.
    if (++hitCount < maxReflex) DoLazer(hit.point, Reflect(direction, hit.normal), &struck);
  }
}

void LazerGun2::Describe(Class<LazerGun2>& c) {
  c.Base<RangedWallController>()
      .Field("shotPoint", &LazerGun2::shotPoint)
      .Field("shotSound", &LazerGun2::shotSound)
      .Field("bullet", &LazerGun2::bullet)
      .Field("shotForce", &LazerGun2::shotForce);
}

void LazerGun2::Active() {
  RangedWallController::Active();
  grid::PlayEffectSound(shotSound);
  Launch(bullet, *shotPoint, shotForce);
}
