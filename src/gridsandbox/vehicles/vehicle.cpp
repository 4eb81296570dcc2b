/*
 * Keeps a vehicle's colliders and bodies out of physics while the room is edited, and gives ground
 * vehicles their target. Initialization switches them off in the edit phase; PlacementCompleted or
 * HandleOnGameStarted switches them on.
 */
#include "gridsandbox/vehicles/vehicle.h"

#include "body/grid/body_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/game_manager.h"

using namespace engine;

void Vehicle::Describe(Class<Vehicle>& c) {
  c.Base<ItemController>().Field("currentTarget", &Vehicle::currentTarget).Field("attackRange", &Vehicle::attackRange);
}

void Vehicle::Initialization() {
  ItemController::Initialization();
  if (GameManager::IsEditing()) DisableVehicle();
}

void Vehicle::PlacementCompleted() {
  ItemController::PlacementCompleted();
  EnableVehicle();
}

void Vehicle::HandleOnGameStarted() {
  ItemController::HandleOnGameStarted();
  EnableVehicle();
}

void Vehicle::SetLive(bool live) {
  for (const auto& collider : GetAllInTree<Collider>()) collider->SetEnabled(live);
  // Going live makes every body in the tree dynamic, even one that was set up as kinematic.
  for (const auto& body : GetAllInTree<RigidBody>()) body->SetKinematic(!live);
}

Vec2 Vehicle::ToTarget() const { return currentTarget->Position() - Position(); }

void GroundVehicle::UpdateControlelr() {
  // A target is kept until its reference is empty, even beyond attackRange. The search may find
  // none, so callers test currentTarget again.
  if (!currentTarget) currentTarget = GetTarget();
}

float GroundVehicle::GetMoveDiretion() const { return grid::SideOf(*this, currentTarget); }
