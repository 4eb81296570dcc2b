/*
 * Gives the button, if there is one, a click action that does nothing, once at start.
 */
#include "fighters/plovik/auto_attack_manager.h"

#include "controls/buttons.h"
#include "engine/scene/describe.h"

namespace Plovik {

void AutoAttackManager::Describe(engine::Class<AutoAttackManager>& c) {
  c.Field("autoAttackButton", &AutoAttackManager::autoAttackButton);
}

void AutoAttackManager::OnStart() {
  if (autoAttackButton) autoAttackButton->SetupButton([] {});
}

}  // namespace Plovik
