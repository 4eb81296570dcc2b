/*
 * Runs a blast as a routine that can spread from one explosive to the next. Blast starts it, and
 * once the collider is removed and the frame has ended, the circle is queried and each collider
 * found goes through Reach. A live explosive returned from there is blasted and awaited before the
 * next target, so a chain runs depth first and the object that began it is destroyed last.
 */
#include "weapons/plovik/explosives.h"

#include "body/breakable.h"
#include "body/limb.h"
#include "controls/plovik/item_bar_controller.h"
#include "creatures/plovik/animal_body.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

void Explosives::Describe(Class<Explosives>& c) { c.Base<weapons::Explosives>().Field("col", &Explosives::col); }

void Explosives::OnStart() {
  // Rockets and bomblets have no id, and are no items.
  counted_ = !id.empty();
  if (counted_) ItemBarController::AddItem(id, 1);
  if (autoExplosives) LightFuse();
}

void Explosives::OnDestroy() {
  // The flag set in OnStart decides, so an object destroyed before it started takes nothing off
  // the count.
  if (counted_) ItemBarController::AddItem(id, -1);
}

void Explosives::LightFuse() {
  After(delayTime, [this] { Blast(); });
}

RoutineHandle Explosives::Blast() { return isAlive ? Run(DOExplosivesActive()) : RoutineHandle(); }

Routine Explosives::DOExplosivesActive() {
  if (!BeginBlast()) co_return;
  PlaySound();
  ShowVisual();
  if (!col) col = Get<Collider>();
  if (col) col->Remove();
  // Without its collider it would sink through the floor while it waits for a chain.
  if (const auto rigid = Get<RigidBody>()) rigid->SetFreezeAll(true);
  co_await EndOfFrame();
  co_await AttackToObject(OverlapCircleAll(Position(), maxRange));
  object().Destroy();
}

Routine Explosives::AttackToObject(std::vector<Ref<Collider>> cols) {
  for (const Ref<Collider>& target : cols) {
    // The list was gathered before any waiting, so a chained blast may have destroyed this target
    // in the meantime.
    if (!target || target->IsDoomed()) continue;
    if (const Ref<Explosives> caught = Reach(*target)) co_await Finished(caught->Blast());
  }
  co_await EndOfFrame();
}

Ref<Explosives> Explosives::Reach(const Collider& target) {
  const Object& struck = target.object();
  const auto rigid = struck.Get<RigidBody>();
  if (struck.tag == "Ground" || &struck == &object() || !rigid) return nullptr;
  const Vec2 point = NearestInBounds(target);
  // Thrown out of range while a chain was blasting, it would be healed and pulled in.
  if (FalloffAt(point) < 0) return nullptr;
  rigid->AddForceAt(PushAt(point), point);

  // The first match wins: a body with both a limb and a breakable takes only the limb's hit. The
  // push above has reached it in every case.
  if (const auto limb = struck.Get<body::Limb>()) {
    limb->TakeHit(this, body::BlastHit{FalloffAt(point), point});
  } else if (const auto breakable = struck.Get<body::Breakable>()) {
    breakable->ExploisionToBody(point, PushAt(point));
  } else if (const auto explosive = struck.Get<Explosives>(); explosive && explosive->isAlive) {
    return explosive;
  } else {
    HitCreature(struck, point, Position() - struck.Position(), force);
  }
  return nullptr;
}

void RPGBullet::OnTriggerBegin(Collider& other) {
  if (IsOnHitLayer(other)) Blast();
}

}  // namespace Plovik
