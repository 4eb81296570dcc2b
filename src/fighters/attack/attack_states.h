#pragma once

#include <memory>

#include "fighters/ragdoll_controller_state.h"

namespace fighters {

class RagdollAttackUpdater;

/// The ragdoll fights, by the routine for the weapon that it held on entry.
class RagdollAttackState final : public RagdollControllerState {
 public:
  void EnterState(Ragdoll& controller) override;
  void UpdateState(Ragdoll& controller) override;

  /// None for a weapon that has no attack: the ragdoll then stands still.
  std::shared_ptr<RagdollAttackUpdater> attackUpdater;
};

/// The ragdoll walks to the nearest free weapon, which hands itself over when it is touched.
class RagdollGetWeaponeState final : public RagdollControllerState {
 public:
  void UpdateState(Ragdoll& controller) override;
};

}  // namespace fighters
