/*
 * Gathers the class lists of the game's folders into one call that fills a single engine registry.
 * The functions are declared here by hand and not through headers, so a signature that drifts from
 * its definition is noticed only at link time. A further list needs both a declaration above and a
 * call in the function below; with the declaration alone its classes stay unknown to the registry.
 */
#include "app/game_classes.h"

// Each of these is defined in its folder's list of classes.
void RegisterCarClasses(engine::Registry& registry);
void RegisterBody(engine::Registry& r);
void RegisterFighters(engine::Registry& r);
void RegisterMelee(engine::Registry& r);
void RegisterRangedClasses(engine::Registry& r);
void RegisterExplosives(engine::Registry& r);
void RegisterControls(engine::Registry& r);
void RegisterCreatures(engine::Registry& r);
void RegisterMachines(engine::Registry& r);
void RegisterSelectionAndRopes(engine::Registry& r);
void RegisterGridRoom(engine::Registry& r);
void RegisterGridTraps(engine::Registry& r);
void RegisterGridGuns(engine::Registry& r);
void RegisterGridBombs(engine::Registry& r);
void RegisterTitans(engine::Registry& r);
void RegisterGridRopes(engine::Registry& r);
void RegisterShellClasses(engine::Registry& r);

void app::RegisterGameClasses(engine::Registry& registry) {
  // The order is of no consequence.
  RegisterCarClasses(registry);
  RegisterBody(registry);
  RegisterFighters(registry);
  RegisterMelee(registry);
  RegisterRangedClasses(registry);
  RegisterExplosives(registry);
  RegisterControls(registry);
  RegisterCreatures(registry);
  RegisterMachines(registry);
  RegisterSelectionAndRopes(registry);
  RegisterGridRoom(registry);
  RegisterGridTraps(registry);
  RegisterGridGuns(registry);
  RegisterGridBombs(registry);
  RegisterTitans(registry);
  RegisterGridRopes(registry);
  RegisterShellClasses(registry);
}
