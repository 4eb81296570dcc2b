/*
 * Carries out a circular blast in two passes over one sorted list of colliders. ExplosivesActive
 * first sets off the neighbours through the base class, then starts BlastCircle, which hits limbs,
 * waits a frame, hits props and destroys the bomb.
 */
#include "weapons/kelmar/bomb.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "body/material.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace Kelmar {

void Bomb::ExplosivesActive() {
  if (!BeginBlast()) return;
  Explosives::ExplosivesActive();
  Run(BlastCircle());
}

Routine Bomb::BlastCircle() {
  ShowVisual();
  const Colliders cols = NearestFirst();
  AttackLimbs(cols);
  co_await NextFrame();
  PlaySound();
  AttackToObject(cols);
  object().Destroy();
}

Bomb::Colliders Bomb::NearestFirst() const {
  const Vec2 centre = Position();
  Colliders cols = OverlapCircleAll(centre, maxRange);
  // Sorts by the nearest point of each collider, not its centre, so a long wall that passes close
  // by counts as near.
  std::ranges::stable_sort(
      cols, {}, [centre](const Ref<Collider>& each) { return Distance(each->ClosestPoint(centre), centre); });
  return cols;
}

void Bomb::AttackLimbs(const Colliders& cols) {
  // One more than the limit, since the bomb's own collider comes first.
  for (int i = 0; i <= totalTargetCount && i < std::ssize(cols); ++i) {
    const auto limb = cols[i] ? cols[i]->Get<body::Limb>() : nullptr;
    // A collider without a limb still uses up a place: at a limit of 10, indices 0 to 10 are
    // looked at, however few are limbs.
    if (!limb) continue;
    const Vec2 point = cols[i]->ClosestPoint(Position());
    limb->TakeHit(this, body::BlastHit{FalloffAt(point), point});
    if (const auto rigid = limb->Get<RigidBody>()) rigid->AddForceAt(PushAt(point), point);
  }
}

void Bomb::AttackToObject(const Colliders& cols) {
  for (int i = 0; i < totalTargetCount && i < std::ssize(cols); ++i) {
    // The list is a frame old by now, so an entry may have gone or be about to go.
    if (!cols[i] || cols[i]->IsDoomed()) continue;
    const Vec2 point = NearestInBounds(*cols[i]);
    const auto breakable = cols[i]->Get<body::Breakable>();
    // A breakable takes the blast and also the push if it has a body; a plain material only gets
    // the push.
    if (!breakable && !cols[i]->Get<body::MaterialBase>()) continue;
    if (breakable) breakable->ExploisionToBody(point, PushAt(point));
    if (const auto rigid = cols[i]->Get<RigidBody>()) rigid->AddForceAt(PushAt(point), point);
  }
}

}  // namespace Kelmar
