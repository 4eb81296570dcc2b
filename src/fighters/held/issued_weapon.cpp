#include "fighters/held/issued_weapon.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"

namespace fighters {

void IssuedWeapon::Describe(engine::Class<IssuedWeapon>& c) {
  c.Base<TwoHandWeapon>().Field("debugRadoll", &IssuedWeapon::debugRadoll);
}

void IssuedWeapon::OnStart() {
  // It comes in its owner's template, but is an item of its own.
  object().SetParent(nullptr);
  if (Ragdoll* owner = std::exchange(debugRadoll, nullptr)) ApplyToRagdoll(*owner);
}

void IssuedWeapon::ApplyToRagdoll(Ragdoll& targetController) {
  TwoHandWeapon::ApplyToRagdoll(targetController);
  // The hands show in front of it.
  const auto limbs = targetController.Get<engine::SortingGroup>();
  if (const auto picture = Get<engine::SpriteRenderer>(); picture && limbs) picture->order = limbs->order - 1;
}

void IssuedWeapon::UpdateController() {
  Lift(carryLift);
  RagdollWeapone::UpdateController();
}

}  // namespace fighters
