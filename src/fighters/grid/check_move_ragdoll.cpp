#include "fighters/grid/check_move_ragdoll.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "fighters/grid/ragdoll_controller.h"

using namespace engine;

void CheckMoveRagdoll::Describe(Class<CheckMoveRagdoll>& c) {
  c.Field("Controller", &CheckMoveRagdoll::Controller).Field("obstacles", &CheckMoveRagdoll::obstacles);
}

void CheckMoveRagdoll::OnTriggerBegin(Collider& other) {
  if (!Controller || other.IsTrigger() || !obstacles.Has(other.object().Layer())) return;
  if (other.object().IsWithin(Controller->object())) return;
  // Only what lies ahead counts, or the second limb of an oncoming walker would turn this one back into it.
  const Vec2 toward = other.ClosestPoint(Position()) - Position();
  if ((Controller->moveLeft ? -toward.x : toward.x) > std::abs(toward.y)) Controller->ChangeMove();
}
