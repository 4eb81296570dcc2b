/*
 * Gives grid creatures their chase, which waits for `isReady`: a walker gets it by touching grid
 * ground, the flying duck at the end of its set-up.
 */
#include "creatures/grid/animal_controller.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

void grid::Creature::Describe(Class<Creature>& c) {
  c.Base<ItemController>();
  DescribeHunter(c);
}

Ref<body::LimbBase> grid::Creature::PickTarget() const { return GetTarget(lockRange); }

void AnimalController::UpdateControlelr() {
  if (IsChasing()) Charge(1.5F);
}

void AnimalController::OnContactBegin(const Contact& contact) {
  // Contact only ever sets this, so a walker knocked off the ground goes on chasing.
  if (contact.other.object().Layer() == layers::kGridGround) isReady = true;
}

void DeerDuckController::Setup(const Localization& variant, float range, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, range, levelIndex, point);
  isReady = true;
}

void DeerDuckController::UpdateControlelr() {
  if (health > 0 && isReady) Fly(speed, 1.5F);
}
