/*
 * Shows a machine's guide on waking unless its preference key holds a value above 0, which
 * RetireHint stores for later wakes.
 */
#include "machines/hinted_machine.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace machines {

void HintedMachine::Describe(engine::Class<HintedMachine>& c) { c.Field("guide", &HintedMachine::guide); }

void HintedMachine::OnWake() { guide->SetActive(engine::prefs::GetInt(key_) <= 0); }

void HintedMachine::RetireHint() {
  guide->SetActive(false);
  engine::prefs::SetInt(key_, 1);
}

}  // namespace machines
