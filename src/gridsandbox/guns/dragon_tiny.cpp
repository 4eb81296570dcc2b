/*
 * Lets a perch pick a limb in range and release its dragon as a missile. The perch drives the
 * wait: it counts time, keeps a target, turns the dragon and then calls `ActiveMissile`, which
 * wakes the dragon, detaches it and removes the perch. The dragon passes its touches on to the
 * missile code only once it is active.
 */
#include "gridsandbox/guns/dragon_tiny.h"

#include "body/grid/body_path.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/range_circle.h"

using namespace engine;

void DragonTiny::Describe(Class<DragonTiny>& c) { c.Base<Missile>().Field("animator", &DragonTiny::animator); }

void DragonTiny::TagetRagdoll() {
  if (isActive) animator->SetTrigger("Attack");
  Missile::TagetRagdoll();
}

void DragonTiny::OnTrigger(Collider& other) {
  if (isActive) Missile::OnTrigger(other);
}

void DragonTiny::DestroyOject() {
  // A dragon destroyed while still perched takes its perch with it, since `ActiveMissile` also
  // removes the placed item.
  if (const auto perch = controller.As<DragonTinyController>()) perch->ActiveMissile();
  Missile::DestroyOject();
}

void DragonTinyController::Describe(Class<DragonTinyController>& c) {
  c.Base<ItemController>()
      .Field("currentDragon", &DragonTinyController::currentDragon)
      .Field("lockRange", &DragonTinyController::lockRange)
      .Field("TimeAutoAttack", &DragonTinyController::TimeAutoAttack)
      .Field("spriteRange", &DragonTinyController::spriteRange)
      .Field("isActived", &DragonTinyController::isActived)
      .Operation("ActiveMissile", &DragonTinyController::ActiveMissile);
}

void DragonTinyController::Initialization() {
  ItemController::Initialization();
  grid::FlashRangeCircle(spriteRange, lockRange);
}

void DragonTinyController::UpdateControlelr() {
  if (isActived) return;
  timer += FrameTime();
  grid::KeepTarget(*this, currentTarget, lockRange);
  // The timer runs without a target too, so a limb that comes into range after the wait is
  // attacked at once.
  if (timer <= TimeAutoAttack || !currentTarget || !currentDragon) return;
  const Vec2 aim = currentTarget->Position() - Position();
  currentDragon->object().SetAngle(aim.Angle());
  // A dragon turned to face left would hang upside down; a negative y scale sets it upright again.
  currentDragon->object().SetLocalScale({1, Sign(aim.x)});
  ActiveMissile();
}

void DragonTinyController::ActiveMissile() {
  timer = 0;
  isActived = true;
  currentDragon->ActiveMissile();
  // The dragon must leave the perch before the perch is removed, or it would still be its child.
  currentDragon->object().SetParent(nullptr);
  grid::RemovePlacedItem(*this);
}
