#pragma once

#include <memory>

#include "body/take_damage_behavior.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace Plovik {

class AnimalController;
class BodyPath;

/// One stage of a creature's hunt.
class AnimalState {
 public:
  virtual ~AnimalState() = default;
  virtual void EnterState(AnimalController& /*animal*/) {}
  virtual void UpdateState(AnimalController& animal) = 0;
  virtual void ExitState(AnimalController& /*animal*/) {}
};

/// A small creature that hunts the limbs of Plovik ragdolls. One bite takes `damage`.
class AnimalController : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<AnimalController>& c);

  virtual void ChangeState(std::shared_ptr<AnimalState> state);
  /// Mirrors it toward its target.
  virtual void UpdateCharacterDirection();
  virtual void Dead();
  virtual bool IsGrounded() const;

  /// The first limb within `attackRange`, or none. The last one found stays its `target`.
  engine::Ref<BodyPath> GetTarget();
  /// -1 when the target lies to the left, else 1.
  int AttackDirection();
  /// The first limb that touches the mouth, or none.
  static engine::Ref<BodyPath> LimbAt(const engine::Object& mouth);
  /// One push along `direction`, which is weaker at less than a unit from the limb.
  void Leap(const BodyPath& limb, engine::Vec2 direction, float force);

  void OnStart() override { ChangeState(FirstState()); }
  void OnFrame() override;

  engine::LayerMask targetLayer;
  /// Seconds between attacks.
  float attackDuration = 2;
  float attackRange = 2;
  engine::Ref<engine::RigidBody> rb;
  std::shared_ptr<AnimalState> currentState;
  engine::Ref<engine::Object> groundedPoint;
  float groundedRadius = 0.2F;
  engine::Ref<engine::Animator> m_animator;

 protected:
  virtual std::shared_ptr<AnimalState> FirstState() const = 0;

  engine::Ref<BodyPath> target;
};

}  // namespace Plovik
