/*
 * Keeps the link between a weapon and its holder, which is stored on both sides: currentController
 * here and currentWeapone on the ragdoll. Taking up sets both and turns off collisions between the
 * two; releasing undoes this. OnFrame drives the held weapon and drops it once its holder is dead
 * or gone. Derived kinds add the joints and attacks, and build on the placing and turning helpers.
 */
#include "fighters/held_weapon.h"

#include "body/limb.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "fighters/ragdoll.h"

namespace fighters {
namespace {
constexpr float kDegreesPerStep = 14;
constexpr float kTossHeight = 2;
}  // namespace

void RagdollWeapone::Describe(engine::Class<RagdollWeapone>& c) {
  c.Readout("currentController", &RagdollWeapone::currentController)
      .Readout("hasPicked", &RagdollWeapone::hasPicked)
      .Operation("RealseWeapone", &RagdollWeapone::RealseWeapone);
}

void RagdollWeapone::OnWake() {
  rb = Get<engine::RigidBody>();
  LetGo();  // The copy of a held weapon is free.
}

void RagdollWeapone::OnDestroy() {
  if (currentController && !engine::IsUnloading()) RealseWeapone();
}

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
  StopRoutines();
  LetGo();
  hasPicked = false;
  currentTargetController = nullptr;
  // An erased holder has nothing to restore, but the lines above still have to free the weapon.
  if (!currentController) return;
  currentController->currentWeapone = nullptr;
  // Walks the holder's colliders, so currentController is cleared after it.
  IgnoreHolder(false);
  currentController = nullptr;
}

void RagdollWeapone::UpdateController() {
  if (hasPicked && !currentController->isAlive) RealseWeapone();
}

Ragdoll* RagdollWeapone::EmptyHandedFighterIn(const engine::Contact& contact) {
  const auto limb = contact.OtherObject().Get<body::Limb>();
  if (!limb || !limb->GetControllerIsAutoAttack()) return nullptr;
  Ragdoll* fighter = limb->m_controller;
  return fighter->isAlive && !fighter->currentWeapone ? fighter : nullptr;
}

bool RagdollWeapone::ArmFighter(Ragdoll& fighter) {
  if (hasPicked) return false;
  ApplyToRagdoll(fighter);
  // ApplyToRagdoll may refuse without an error, and hasPicked is what tells.
  if (hasPicked) fighter.StartFighting();
  return hasPicked;
}

void RagdollWeapone::PlaceAt(const engine::Object& grab, engine::Vec2 grip, float bearing) {
  const engine::Vec2 scale = object().LocalScale();
  // A negative y for a holder facing left keeps the weapon upright when its bearing passes to the
  // other side; abs stops repeated turns from flipping it back.
  object().SetLocalScale({std::abs(scale.x), std::abs(scale.y) * static_cast<float>(currentController->lastDirection)});
  object().SetAngle(bearing);
  // ToWorld depends on the scale and angle, so both are set first.
  object().Translate(grab.Position() - object().ToWorld(grip));
  rb->SetVelocity(grab.GetInParents<engine::RigidBody>()->Velocity());
  rb->SetAngularVelocity(0);
}

void RagdollWeapone::TurnToward(float bearing) {
  // Each call turns it by 14 degrees at most, so a half turn takes at least 13 calls.
  rb->MoveRotation(engine::MoveTowardsAngle(Angle(), bearing, kDegreesPerStep));
}

void RagdollWeapone::Toss() { object().Translate(engine::kUp * kTossHeight); }

void RagdollWeapone::AttackHeadOf(const Ragdoll& target) {
  if (target.Head() != nullptr) Attack(*target.Head());
}

const Ragdoll* RagdollWeapone::LivingTarget() const {
  return currentTargetController && currentTargetController->isAlive ? currentTargetController.get() : nullptr;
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
