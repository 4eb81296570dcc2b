/*
 * Two controller states that take turns: one runs the attack routine chosen on entry, the other
 * walks to a free weapon. The unarmed routine starts a fetch when `WeaponToFetch` finds something,
 * and the same test ends it.
 */
#include "fighters/attack/attack_states.h"

#include "engine/physics/collider.h"
#include "fighters/attack/melee_routines.h"
#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"

namespace fighters {
namespace {
constexpr float kArrivalDistance = 0.1F;
}

void RagdollAttackState::EnterState(Ragdoll& controller) {
  RagdollControllerState::EnterState(controller);
  const auto& weapon = controller.currentWeapone;
  // Chosen once, so a change of weapon has no effect on the routine until the state is entered
  // again.
  attackUpdater = weapon ? weapon->MakeRoutine() : std::make_shared<FreehandUpdater>();
  if (attackUpdater) {
    attackUpdater->BeginUpdate(controller);
  } else {
    controller.MoveToTarget(nullptr);
  }
}

void RagdollAttackState::UpdateState(Ragdoll& controller) {
  if (attackUpdater && controller.isAlive) attackUpdater->UpdateAttack(controller);
}

void RagdollGetWeaponeState::UpdateState(Ragdoll& controller) {
  const auto weapon = WeaponToFetch(controller);
  if (!weapon) {
    controller.MoveToTarget(nullptr);
    controller.StartFighting();
    return;
  }
  const engine::Vec2 head = controller.Head()->Position();
  const auto collider = weapon->GetInTree<engine::Collider>();
  // Measured to the collider's nearest point, so a long weapon is reached at its near end.
  if (collider && Distance(head, collider->ClosestPoint(head)) < kArrivalDistance) {
    controller.moveLeft = controller.moveRight = false;
  } else {
    controller.SetOut(controller.TargetDirection(weapon->object()));
  }
}

}  // namespace fighters
