/*
 * Names the two effect templates so the engine's class description can reach them.
 */
#include "gridsandbox/game_reference.h"

#include "engine/scene/describe.h"

void GameReference::Describe(engine::Class<GameReference>& c) {
  c.Field("bodyFirePrefap", &GameReference::bodyFirePrefap).Field("bodyAcidPrefap", &GameReference::bodyAcidPrefap);
}
