#pragma once

#include "engine/scene/ref.h"

namespace fighters {

class Ragdoll;

/// What drives a Plovik or Kelmar ragdoll. It steps before the ragdoll walks, and may replace itself meanwhile.
class RagdollControllerState {
 public:
  virtual ~RagdollControllerState() = default;

  virtual void EnterState(Ragdoll& controller);
  virtual void UpdateState(Ragdoll& /*controller*/) {}
  virtual void ExitState(Ragdoll& /*controller*/) {}

  engine::Ref<Ragdoll> ownerController;
};

/// The ragdoll stands about.
class RagdollSanboxState final : public RagdollControllerState {};

}  // namespace fighters
