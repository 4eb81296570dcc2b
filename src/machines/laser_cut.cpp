/*
 * Tests for a limb and for a breakable independently, so an object that is both takes both
 * effects, and one that is neither is left alone.
 */
#include "machines/laser_cut.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "engine/physics/queries.h"

using namespace engine;

namespace machines {

void LaserCut(const TakeDamageBehavior& laser, const RayHit& hit, Vec2 beam, Vec2 spray, int strength) {
  if (const auto limb = hit.collider->Get<body::Limb>()) limb->TakeHit(&laser, body::LaserHit{hit.point, spray});
  if (const auto breakable = hit.collider->Get<body::Breakable>()) breakable->AttackToBody(hit.point, beam, strength);
}

}  // namespace machines
