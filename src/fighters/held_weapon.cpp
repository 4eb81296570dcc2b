#include "fighters/held_weapon.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"

namespace fighters {

void RagdollWeapone::Describe(engine::Class<RagdollWeapone>& c) {
  c.Readout("currentController", &RagdollWeapone::currentController)
      .Readout("hasPicked", &RagdollWeapone::hasPicked)
      .Operation("RealseWeapone", &RagdollWeapone::RealseWeapone);
}

void RagdollWeapone::OnWake() { rb = Get<engine::RigidBody>(); }

void RagdollWeapone::OnFrame() {
  if (currentController) {
    UpdateController();
  } else if (hasPicked) {
    RealseWeapone();  // Its holder was erased.
  }
}

void RagdollWeapone::ApplyToRagdoll(Ragdoll& targetController) {
  currentController = &targetController;
  hasPicked = true;
  targetController.currentWeapone = this;
  IgnoreHolder(true);
}

void RagdollWeapone::RealseWeapone() {
  hasPicked = false;
  currentTargetController = nullptr;
  if (!currentController) return;
  currentController->currentWeapone = nullptr;
  IgnoreHolder(false);
  currentController = nullptr;
}

void RagdollWeapone::UpdateController() {
  if (hasPicked && !currentController->isAlive) RealseWeapone();
}

std::vector<engine::Ref<engine::Collider>> RagdollWeapone::GetAllObjectCollider() const {
  return GetAllInTree<engine::Collider>();
}

void RagdollWeapone::IgnoreHolder(bool ignore) {
  const auto own = GetAllObjectCollider();
  for (const auto& limb : currentController->GetCollider2Ds()) {
    for (const auto& part : own) engine::IgnoreCollision(*limb, *part, ignore);
  }
}

}  // namespace fighters
