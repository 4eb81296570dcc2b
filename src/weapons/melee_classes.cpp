/*
 * Registers the melee classes of both sets with the engine. Each set has its own function inside
 * its namespace, so a bare name such as Axe means that set's class. The lists differ, so a new
 * class must be added to each set that has it.
 */
#include "engine/scene/registry.h"
#include "weapons/cutters.h"
#include "weapons/golden_stick.h"
#include "weapons/ice_sword.h"
#include "weapons/kelmar/mele_attack_kelmar.h"
#include "weapons/matchstick.h"
#include "weapons/plovik/needle_attack.h"
#include "weapons/plovik/saw_draging.h"
#include "weapons/plovik/spring_glove.h"
#include "weapons/wall_damage_behavior.h"
#include "weapons/weapon_body.h"

namespace Plovik {
static void RegisterMelee(engine::Registry& r) {
  // NeedleAttack, Shaver, SawDraging and SpringGlove are listed for this set alone.
  r.Add<Axe, ChainSaw, ChainSawMachine, CrossbowArrowHead, DrillBane, IceSword, Matchstick, MeleeAttack, NeedleAttack,
        PowerHammer, Shaver, StableWood, Sword>();
  r.Add<GoldenStick, MeleeAttackWeaponController, SawDraging, SpringGlove, WallDamageBehavior>();
  r.Add<IceSwordBody, MeleeAttackBody, WoodBody>();
}
}  // namespace Plovik

namespace Kelmar {
static void RegisterMelee(engine::Registry& r) {
  // MeleAttackKelmar is a class of its own beside MeleeAttack, and both are listed.
  r.Add<Axe, ChainSaw, ChainSawMachine, CrossbowArrowHead, DrillBane, IceSword, Matchstick, MeleAttackKelmar,
        MeleeAttack, PowerHammer, StableWood, Sword>();
  r.Add<GoldenStick, MeleeAttackWeaponController, WallDamageBehavior>();
  r.Add<IceSwordBody, MeleeAttackBody, WoodBody>();
}
}  // namespace Kelmar

void RegisterMelee(engine::Registry& r) {
  // The qualified name matters: a bare RegisterMelee would call this function again.
  Plovik::RegisterMelee(r);
  Kelmar::RegisterMelee(r);
}
