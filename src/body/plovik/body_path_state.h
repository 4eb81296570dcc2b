#pragma once

#include "body/body_path_state.h"
#include "body/severed_states.h"

namespace Plovik {

class BodyPath;

/// A Plovik damage state: flat melee damage, and what a hit takes beyond the health is carried into the hurt state.
class BodyPathState : public body::BodyPathState {
 public:
  void UpdateState() override;
  void Death() override { isDeath = true; }
  void SetHealth(int health) override;
  /// One bite of a creature.
  void AnimalAttack(int damage, engine::Vec2 position, engine::Vec2 direction);
  void ContinueDamage(int amount);

 protected:
  BodyPathState();
  BodyPath& path() const;

 private:
  void TestDeath() override;
  void TakeMelee(const TakeDamageBehavior& sender, const engine::Contact& contact) override;

  bool isDeath = false;
};

/// Intact.
class BodyFullPathState final : public BodyPathState {
 public:
  void Death() override;
};

/// Wounded, and still attached.
class BodyPathHurtState final : public BodyPathState {
 public:
  void EnterState(body::LimbBase& limb) override;
  void Death() override;
};

class BodyPathCutedState final : public body::CutState<BodyPathState> {};
class BodyPathPieced final : public body::PiecedState<BodyPathState> {};

}  // namespace Plovik
