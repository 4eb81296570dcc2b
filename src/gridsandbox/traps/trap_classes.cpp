#include "engine/scene/registry.h"
#include "gridsandbox/traps/connect_trigger_attack.h"
#include "gridsandbox/traps/mele_attack.h"
#include "gridsandbox/traps/melee_attack_controller.h"

void RegisterGridTraps(engine::Registry& r) {
  r.Add<MeleeAttackController, MeleAttack, MeleAttackUp, TriggerAttack, AxeController, ConnectTriggerAttack>();
}
