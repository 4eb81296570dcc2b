/*
 * Gives a control state its ragdoll on entry; until then `ownerController` is empty.
 */
#include "fighters/ragdoll_controller_state.h"

#include "fighters/ragdoll.h"

void fighters::RagdollControllerState::EnterState(Ragdoll& controller) { ownerController = &controller; }
