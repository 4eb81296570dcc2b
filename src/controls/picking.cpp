/*
 * Finds what lies under a finger by asking physics for overlapping colliders and keeping those
 * that have a body. `BodyNear` searches its circle when `BodyAt` finds nothing, so a direct hit
 * wins over neighbours.
 */
#include "controls/picking.h"

#include "controls/camera_rig.h"
#include "core/layers.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace controls {

Pick BodyAt(Vec2 point, LayerMask mask) {
  for (const auto& collider : OverlapPointAll(point, mask)) {
    if (collider->Body()) return {collider, collider->Body(), point};
  }
  return {};
}

Pick BodyNear(Vec2 point, float radius, LayerMask mask) {
  if (Pick under = BodyAt(point, mask)) return under;
  Pick nearest;
  for (const auto& collider : OverlapCircleAll(point, radius, mask)) {
    const Pick near{collider, collider->Body(), collider->ClosestPoint(point)};
    if (near && (!nearest || Distance(near.outPos, point) < Distance(nearest.outPos, point))) nearest = near;
  }
  return nearest;
}

float FingerReach(float closest, float farthest) {
  const auto camera = CameraRig::Current();
  // A reach of 0.2 to 1 at zoom 0.5 gives 0.6; without a camera the closest reach applies.
  return camera ? Lerp(closest, farthest, camera->currentZoom()) : closest;
}

bool EraseAt(Vec2 point, LayerMask mask) {
  // Ground is masked out here but not in the test below, so a tap on ground still returns true and
  // does not count as empty space.
  const Pick pick = BodyAt(point, mask.Without(layers::kGround));
  if (!pick) return OverlapPoint(point, mask) != nullptr;
  Object& hit = pick.collider->object();
  (hit.Parent() ? *hit.Parent() : hit).Destroy();
  return true;
}

}  // namespace controls
