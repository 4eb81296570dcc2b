/*
 * Draws melee weapons toward a nozzle and pins those that touch it to a centre point. Each frame
 * applies the pull and then repositions the held items, but only while the parent is the one found
 * on waking. A contact adds the weapon to the held list, makes it brittle and turns its solid
 * colliders into triggers for a while.
 */
#include "machines/plovik/vacuum.h"

#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "machines/radial_force.h"
#include "weapons/weapon_body.h"

using namespace engine;

namespace Plovik {

constexpr float kGhostSeconds = 2;
constexpr float kBrittle = 1;

void VacumAttack::Describe(Class<VacumAttack>& c) {
  c.Field("gravityRadius", &VacumAttack::gravityRadius)
      .Field("gravityForce", &VacumAttack::gravityForce)
      .Field("mask", &VacumAttack::mask)
      .Field("pointCenter", &VacumAttack::pointCenter)
      .Readout("itemSuckeds", &VacumAttack::itemSuckeds);
}

void VacumAttack::OnFrame() {
  if (object().Parent() != parent) return;
  GravityUpdater();
  MoveItemSucked();
}

void VacumAttack::GravityUpdater() const {
  for (const auto& collider : OverlapCircleAll(Position(), gravityRadius, mask)) {
    const Vec2 toward = Position() - collider->Position();
    const auto rigid = collider->Get<RigidBody>();
    // A positive x means the item is to the left: a nozzle at 5 and an item at 3 give 2, which is
    // skipped, while an item at 8 gives -3 and is pulled.
    if (toward.x > 0 || !rigid || !collider->Get<MeleeAttackBody>()) continue;
    rigid->AddForce(toward.Normalized() * gravityForce * machines::RadialFalloff(toward.Length(), gravityRadius));
  }
}

void VacumAttack::MoveItemSucked() {
  EraseGone(itemSuckeds);
  // Set anew each frame, which overrides whatever motion physics gave the item.
  for (const auto& item : itemSuckeds) item->SetPosition(pointCenter->Position());
}

void VacumAttack::OnContactBegin(const Contact& contact) {
  Object& weapon = contact.OtherObject();
  if (weapon.tag != "Weapon") return;
  itemSuckeds.emplace_back(&weapon);
  if (const auto breakable = weapon.Get<MeleeAttackBody>()) {
    // Not before the weapon has heard of this contact, which would break it at the nozzle.
    Post(breakable, [breakable] { breakable->breakImplus = kBrittle; });
  }
  for (const auto& collider : weapon.GetAllInTree<Collider>()) {
    // Colliders that were triggers already must be left out, or the timer below would turn them
    // solid.
    if (collider->IsTrigger()) continue;
    collider->SetTrigger(true);
    // On the collider's own clock, so that it turns solid even if the vacuum is erased meanwhile.
    collider->After(kGhostSeconds, [collider] { collider->SetTrigger(false); });
  }
}

}  // namespace Plovik
