#pragma once

#include "gridsandbox/item_controller.h"

/// The base of the traps that hurt by touch. One that has a bay slides out of it when it is placed in the play phase.
class MeleeAttackController : public ItemController {
 public:
  static void Describe(engine::Class<MeleeAttackController>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;
  void PlacementCompleted() override;

 protected:
  /// For a trap that spends energy all the time: a frame of its `attackDuration`.
  void SpendPeriodically();

  float deltaAttack = 0;
  float attackDuration = 5;
};
