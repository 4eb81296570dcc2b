/*
 * Adds a health display to the item base and, on placement outside the edit phase, shows the
 * enclosing bay if there is one. SpendPeriodically is not called here: a derived trap that needs
 * it must call it every frame.
 */
#include "gridsandbox/traps/melee_attack_controller.h"

#include "engine/scene/describe.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_heath_visible.h"
#include "gridsandbox/period.h"
#include "gridsandbox/slide_inside_base.h"

using namespace engine;

void MeleeAttackController::Describe(Class<MeleeAttackController>& c) {
  c.Base<ItemController>().Field("attackDuration", &MeleeAttackController::attackDuration);
}

void MeleeAttackController::Setup(const Localization& variant, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
  // Comes after the base's Setup, so the display starts from the health at that point.
  healVisible->Setup(health);
}

void MeleeAttackController::PlacementCompleted() {
  ItemController::PlacementCompleted();
  if (const auto bay = GetInParents<SlideInsideBase>(); bay && !GameManager::IsEditing()) bay->Show();
}

void MeleeAttackController::SpendPeriodically() {
  if (grid::PeriodPassed(deltaAttack, attackDuration)) Active();
}
