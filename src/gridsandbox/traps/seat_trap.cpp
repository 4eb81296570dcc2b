/*
 * Catches a ragdoll by the head and ties it to an anchor with a joint. `IsGim` is both the sign of
 * a victim and the lock against a second one, and it also gates the action timer that the garrote
 * polls.
 */
#include "gridsandbox/traps/seat_trap.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/period.h"

using namespace engine;

namespace grid {

void SeatTrap::Describe(Class<SeatTrap>& c) {
  c.Base<ItemController>()
      .Field("Gim", &SeatTrap::Gim)
      .Field("IsGim", &SeatTrap::IsGim)
      .Field("attackDuration", &SeatTrap::attackDuration);
}

void SeatTrap::OnTriggerBegin(Collider& other) {
  const auto limb = other.Get<BodyPath>();
  // Any limb will do to find the head. Once `IsGim` is set, later limbs stop here.
  const auto head = limb && !IsGim ? limb->GetHead() : nullptr;
  if (!head) return;
  IsGim = true;
  Strap(*Gim, *head);
  OnCaught(*head);
}

// The period is not counted before there is a victim, because `IsGim` is tested first.
bool SeatTrap::IsActionDue() { return IsGim && PeriodPassed(timeAttack, attackDuration); }

void SeatTrap::Strap(Object& anchor, const BodyPath& limb) {
  constexpr float kBreakForce = 1e8F;
  const auto joint = anchor.Add<DistanceJoint>();
  joint->SetConnectedBody(limb.Get<RigidBody>());
  joint->SetDistance(0);
  joint->SetBreakForce(kBreakForce);
}

}  // namespace grid

void GarroteController::Describe(Class<GarroteController>& c) {
  c.Base<SeatTrap>().Field("push", &GarroteController::push);
}

void GarroteController::UpdateControlelr() {
  if (IsActionDue()) Active();
}
