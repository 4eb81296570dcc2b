#pragma once

#include "body/body_path_state.h"
#include "body/severed_states.h"

namespace Kelmar {

/// A Kelmar damage state: melee damage grows with the impact, and wounds pay coins.
class BodyPathState : public body::BodyPathState {
 protected:
  BodyPathState();

 private:
  void TakeMelee(const TakeDamageBehavior& sender, const engine::Contact& contact) override;
  void Reward(engine::Vec2 point) override;
};

/// Intact until the first hit of any kind, which lands both here and on the hurt state.
class BodyFullPathState final : public BodyPathState {
 public:
  void TakeDamageToBodyPath(const TakeDamageBehavior* sender, const body::Payload& payload) override;
};

/// Wounded, and still attached.
class BodyPathHurtState final : public BodyPathState {
 public:
  void EnterState(body::LimbBase& limb) override;
  void Death() override;
};

class BodyPathCutedState final : public body::CutState<BodyPathState> {};
class BodyPathPieced final : public body::PiecedState<BodyPathState> {};

}  // namespace Kelmar
