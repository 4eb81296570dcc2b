#include "gridsandbox/chase.h"

#include "body/grid/body_path.h"
#include "gridsandbox/item_controller.h"

using namespace engine;

bool grid::KeepTarget(const ItemController& actor, Ref<BodyPath>& target, float range) {
  if (!target) {
    target = actor.GetTarget(range);
    return false;
  }
  if (Distance(actor.Position(), target->Position()) > range) target = nullptr;
  return target != nullptr;
}

float grid::SideOf(const ItemController& actor, const Ref<BodyPath>& target) {
  return target ? Sign(target->Position().x - actor.Position().x) : 0;
}

void grid::Face(Object& object, float side) {
  // Setting a pose teleports the bodies below, so it is done only for a real turn.
  if (object.LocalScale().x != side) object.SetLocalScale({side, 1});
}
