/*
 * Decides what a rocket does with the things its trigger meets: a limb is tethered, a hard surface
 * sets it off. The firework skips the wandering flight and replaces the plain blast with one that
 * uses its owner's damage.
 */
#include "gridsandbox/bombs/rockets.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gridsandbox/tether.h"

using namespace engine;

namespace {

constexpr float kFireworkSeconds = 0.2F;
constexpr float kCarryForce = 1000;

}  // namespace

void RocketBullet3::OnTrigger(Collider& other) {
  Object& met = other.object();
  // Holds one limb at a time; while the joint exists, further limbs are ignored.
  if (met.Layer() == layers::kGridLimb && !join) join = grid::Tether(met, *rb, kCarryForce);
  if (met.Layer() == layers::kHardSurface) DoExplosive();
}

void RocketBullet3::OnDestroy() {
  // A joint left on the limb would keep missiles and traps from ever catching it.
  if (join) join->Remove();
  Explosive::OnDestroy();
}

void FireWorksBullet::SetUp() { Run(Coast(kFireworkSeconds)); }

void FireWorksBullet::DoExplosive() {
  if (!BeginBlast()) return;
  for (const Hit& hit : CastFan()) {
    // Damage is drawn anew for each ray, so a limb met by three rays takes three separate draws.
    PostHit(hit, OwnerDamage(), OwnerLevel());
    Post(hit.part, [limb = hit.part] { limb->AffectHot(); });
  }
  PostEnd();
}
