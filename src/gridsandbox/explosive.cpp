/*
 * Decides when a bomb may go off and what its owner contributes. Contacts and triggers both pass
 * IsLive first. Damage and level come from the owner while it exists, and from the values Setup
 * recorded once it is gone.
 */
#include "gridsandbox/explosive.h"

#include "core/layers.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "gridsandbox/item_controller.h"
#include "gridsandbox/item_scene_controller.h"

using namespace engine;

void Explosive::Describe(Class<Explosive>& c) {
  c.Base<FanBlast>()
      .Field("keepExploision", &Explosive::keepExploision)
      .Field("igroneWall", &Explosive::igroneWall)
      .Field("CurrentDame", &Explosive::CurrentDame)
      .Field("CoinGet", &Explosive::CoinGet);
}

void Explosive::Setup(int damage, ItemController* owner) {
  controller = owner;
  CurrentDame = damage;
  // OwnerLevel falls back on this copy of the level. Without an owner the earlier value stays.
  if (owner != nullptr) CoinGet = owner->level;
}

void Explosive::Setup(int /*damage*/) { controller = Get<ItemController>(); }

// Having no owner counts as live, so a rocket whose gun has been removed can still go off.
bool Explosive::IsLive() const { return keepExploision || !controller || controller->isRunning; }

int Explosive::OwnerDamage() const { return controller ? controller->GetRandomDamageInRange() : CurrentDame; }

int Explosive::OwnerLevel() const { return controller ? controller->level : CoinGet; }

void Explosive::OnContactBegin(const Contact& contact) {
  const int layer = contact.other.object().Layer();
  if (IsLive() && (layer == layers::kGridLimb || (layer == layers::kHardSurface && !igroneWall))) DoExplosive();
}

void Explosive::OnTriggerBegin(Collider& other) {
  if (IsLive()) OnTrigger(other);
}

void Explosive::OnDestroy() {
  // When the scene unloads, everything goes anyway, so the placed item is removed only for an end
  // during play.
  if (!IsUnloading()) grid::RemovePlacedItem(*this);
}
