/*
 * Adds the fighter components to the registry, with the shared ones first, then those of two
 * namespaces, then the weapons of each. Many names occur in more than one namespace, and the
 * namespace decides which type is meant.
 */
#include "engine/scene/registry.h"
#include "fighters/add_ragdoll.h"
#include "fighters/grid/balance.h"
#include "fighters/ground_sensor.h"
#include "fighters/held/issued_weapon.h"
#include "fighters/held/one_hand_firearm.h"
#include "fighters/held/one_hand_melee.h"
#include "fighters/held/two_hand_firearm.h"
#include "fighters/held/two_hand_melee.h"
#include "fighters/igrone_child_collision.h"
#include "fighters/kelmar/balance.h"
#include "fighters/kelmar/charectercontroller.h"
#include "fighters/kelmar/sokis.h"
#include "fighters/plovik/auto_attack_manager.h"
#include "fighters/plovik/balance.h"
#include "fighters/plovik/ragdoll_controller.h"

void RegisterFighters(engine::Registry& r) {
  // The bare `Balance` is the global class of the grid limbs, not one of the two namespaced ones
  // below.
  r.Add<fighters::Ragdoll, fighters::RagdollWeapone, fighters::GroundSensor, Balance>();
  // `Plovik::AddRagdoll` has no members of its own, but is a type apart from its Kelmar twin and
  // so is added separately.
  r.Add<Plovik::RagdollController, Plovik::Balance, Plovik::AddRagdoll, Plovik::IgroneChildCollision,
        Plovik::AutoAttackManager>();
  r.Add<Kelmar::RagdollController, Kelmar::SokisKM, Kelmar::Charectercontroller, Kelmar::Balance, Kelmar::AddRagdoll,
        Kelmar::IgroneChildCollision>();
  r.Add<Plovik::RagdollSingleHandWeapone, Plovik::RagdollDualHandWeapone, Plovik::RagdollRangedSingleHand,
        Plovik::RagdollRangedDualHandWeapone, Plovik::RagdollTwoHandGunWeapone>();
  r.Add<Kelmar::RagdollSingleHandWeapone, Kelmar::RagdollDualHandWeapone, Kelmar::RagdollRangedSingleHand,
        Kelmar::RagdollRangedDualHandWeapone, Kelmar::RagdollTwoHandGunWeapone>();
}
