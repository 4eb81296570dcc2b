/*
 * Describes the shared templates to the engine and keeps the coin total in the stored preferences.
 * No copy is held in memory, so each read and write goes to the one key.
 */
#include "controls/sandbox_references.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace controls {

void SandboxReferences::Describe(engine::Class<SandboxReferences>& c) {
  c.Field("metalhitPrefap", &SandboxReferences::metalhitPrefap)
      .Field("fireParticlePrefap", &SandboxReferences::fireParticlePrefap)
      .Field("axitBodyParticlePrefap", &SandboxReferences::axitBodyParticlePrefap)
      .Field("iceBodyParticlePrefap", &SandboxReferences::iceBodyParticlePrefap)
      .Field("newMark", &SandboxReferences::newMark);
}

int SandboxReferences::currentCoin() { return engine::prefs::GetCount(CURRENT_COIN); }
// Replaces the total rather than adding to it: to add 10 to 50, pass 60.
void SandboxReferences::SetCurrentCoin(int total) { engine::prefs::SetInt(CURRENT_COIN, total); }

}  // namespace controls
