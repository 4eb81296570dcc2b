#include "engine/scene/registry.h"
#include "weapons/kelmar/melee_attack.h"
#include "weapons/plovik/melee_attack.h"
#include "weapons/weapon_body.h"

void RegisterMelee(engine::Registry& r) {
  r.Add<Plovik::MeleeAttack, Plovik::Sword, Plovik::Axe, Plovik::StableWood>();
  r.Add<Plovik::MeleeAttackBody, Plovik::IceSwordBody, Plovik::WoodBody>();
  r.Add<Kelmar::MeleeAttack, Kelmar::Sword, Kelmar::Axe, Kelmar::StableWood>();
  r.Add<Kelmar::MeleeAttackBody, Kelmar::IceSwordBody, Kelmar::WoodBody>();
}
