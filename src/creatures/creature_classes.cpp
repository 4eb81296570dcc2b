/*
 * Registers the creature classes in one call, with a batch for Plovik, one for Kelmar, one for the
 * grid and one for the shared fish animation. The Kelmar batch mixes classes of its namespace with
 * global ones.
 */
#include "creatures/fish_motion.h"
#include "creatures/grid/fish.h"
#include "creatures/grid/zombies.h"
#include "creatures/kelmar/deer.h"
#include "creatures/kelmar/fish.h"
#include "creatures/kelmar/zombies.h"
#include "creatures/plovik/animal_body.h"
#include "creatures/plovik/bee_controller.h"
#include "creatures/plovik/leech_controller.h"
#include "creatures/plovik/piranha_controller.h"
#include "engine/scene/registry.h"

void RegisterCreatures(engine::Registry& r) {
  r.Add<Plovik::AnimalBody, Plovik::AnimalController, Plovik::BeeController, Plovik::LeechController,
        Plovik::PiranhaController>();
  r.Add<Kelmar::AnimalKelmarController, Kelmar::ZombieKelmarController, Kelmar::GiantZombieKM, Kelmar::TongueTitanKM,
        DeerKelmarController, DeerDuckKelmar, DeerMarkerKelmar, SmallSharkKelmarController, BigSharkKelmar,
        PhirahaKelmar>();
  // The bare `AnimalController` is the grid's global class, a different type from the `Plovik` one
  // above.
  r.Add<AnimalController, ZombieController, GiantZombieController, TongueTitan, DeerDuckController,
        SmallSharkController, bigSharkController, PhirahaController>();
  r.Add<creatures::FishMotion>();
}
