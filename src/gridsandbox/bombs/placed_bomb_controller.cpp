/*
 * Arms a bomb as it is placed: after the base setup, the explosive gets a random damage from the
 * item's range and this controller as owner.
 */
#include "gridsandbox/bombs/placed_bomb_controller.h"

#include "engine/scene/describe.h"
#include "gridsandbox/explosive.h"

void PlacedBombController::Describe(engine::Class<PlacedBombController>& c) {
  c.Base<ItemController>().Field("exposive", &PlacedBombController::exposive);
}

void PlacedBombController::Setup(const Localization& variant, int levelIndex, engine::Vec2 point) {
  ItemController::Setup(variant, levelIndex, point);
  exposive->Setup(GetRandomDamageInRange(), this);
}
