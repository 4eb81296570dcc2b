#pragma once

#include "fighters/held_weapon.h"
#include "fighters/ragdoll.h"
#include "support/limbs.h"

inline std::string SetOf(TestScene scene) { return scene == kPlovik ? "plovik" : "kelmar"; }

/// The set's ordinary character, standing at `x`.
inline engine::Ref<fighters::Ragdoll> Fighter(TestGame& game, TestScene scene, float x) {
  return Stand(game, scene == kPlovik ? "plovik/ragdolls/dummy" : "kelmar/ragdolls/human", x)->Get<fighters::Ragdoll>();
}

/// Puts a new weapon of the set, such as "melee/sword", into the holder's hands.
inline engine::Ref<fighters::RagdollWeapone> Arm(TestGame& game, TestScene scene, fighters::Ragdoll& holder,
                                                 const std::string& weaponName) {
  const auto weapon = game.Spawn(SetOf(scene) + "/" + weaponName, {0, 5})->Get<fighters::RagdollWeapone>();
  weapon->ApplyToRagdoll(holder);
  return weapon;
}

inline bool IsWounded(const fighters::Ragdoll& ragdoll) {
  constexpr int kFullHealth = 100;
  return !ragdoll.isAlive || std::ranges::any_of(ragdoll.GetAllInTree<body::Limb>(),
                                                 [](const auto& limb) { return HealthOf(limb) != kFullHealth; });
}
