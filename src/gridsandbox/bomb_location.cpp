/*
 * Stores an explosive's damage, owner and goal, starts its journey, and later detonates and
 * removes it.
 */
#include "gridsandbox/bomb_location.h"

#include "gridsandbox/item_controller.h"
#include "gridsandbox/item_scene_controller.h"

void BombLocation::Setup(int damage, ItemController* owner, engine::Vec2 point) {
  _curentDame = damage;
  controller = owner;
  PosTarget = point;
  // Comes last, so that an override can read the fields above.
  MoveToLocation();
}

void BombLocation::DoExplosive() { Detonate(_curentDame, controller ? controller->level : 0); }

void BombLocation::DestroyOject() {
  FanBlast::DestroyOject();
  grid::RemovePlacedItem(*this);
}
