#pragma once

#include "gridsandbox/traps/melee_attack_controller.h"

namespace engine {
class WheelJoint;
}  // namespace engine

/// A motor saw that runs down by the clock and cuts whatever touches it.
class SawBladeController : public MeleeAttackController {
 public:
  static void Describe(engine::Class<SawBladeController>& c);

  /// Starting the motor costs an action.
  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;
  /// The base's second form would give that energy back.
  void Setup(const Localization& variant, float /*range*/, int levelIndex, engine::Vec2 point) override {
    Setup(variant, levelIndex, point);
  }
  void UpdateControlelr() override { SpendPeriodically(); }
  void Active() override;
  void OnContactBegin(const engine::Contact& contact) override;

  /// Degrees a second.
  float speed = 0;
  engine::Ref<engine::WheelJoint> join;
  float attackForce = 1000;
};

/// Marks the saw's blade.
class SawBlade : public engine::Component {};
